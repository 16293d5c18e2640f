// The process entry: the host reads no argument or variable of its own.
#include "src/lib.hpp"

int main() {
  return quorvel::host::run();
}
