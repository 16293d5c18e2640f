#include "shell/navigation_policy.hpp"

#include <string>

#include "shell/command_channel.hpp"
#include "shell/opener_module.hpp"

namespace quorvel::shell {

NavigationVerdict decideNavigation(const NavigationRequest& request) {
  if (!request.newWindow) {
    if (isAppPageUri(request.uri)) return NavigationVerdict::kAllow;
    // Frames that the page builds itself (srcdoc, its own blobs) stay inside. A blank document
    // is refused like any other page: in the window it would leave nothing to show, and a frame
    // refused it keeps the empty document it starts with.
    if (request.uri == "about:srcdoc") return NavigationVerdict::kAllow;
    if (request.uri.substr(0, 5) == "blob:" && isAppPageUri(request.uri.substr(5)))
      return NavigationVerdict::kAllow;
  }
  if (request.linkClicked && isOpenableUrl(std::string(request.uri)))
    return NavigationVerdict::kHandToOpener;
  return NavigationVerdict::kRefuse;
}

}  // namespace quorvel::shell
