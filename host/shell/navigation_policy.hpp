#pragma once
// What the window does with a navigation or a new-window request: it only ever shows its own
// scheme; a user's click on a web, mail or phone link goes to the system instead.
#include <string_view>

namespace quorvel::shell {

enum class NavigationVerdict { kAllow, kRefuse, kHandToOpener };

struct NavigationRequest {
  std::string_view uri;
  bool newWindow = false;    // a request for a window of its own (target "_blank", window.open)
  bool linkClicked = false;  // started by the user clicking a link
};

NavigationVerdict decideNavigation(const NavigationRequest& request);

}  // namespace quorvel::shell
