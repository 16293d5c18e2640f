#include "shell/page_scripts.hpp"

namespace quorvel::shell {

// The reply arrives as JSON text and is read with JSON.parse, so a reply is always data.
// A rejection carries the host's error text itself, not an Error object. The raw message handler
// is there in every frame; the token, held only in this closure of the main frame, is what tells
// the host that a message comes from the bridge. The functions it uses are taken before any page
// script runs.
std::string bridgeScript(std::string_view token) {
  std::string script = R"JS((() => {
  const token = '@TOKEN@';
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorvel;
  const post = handler ? handler.postMessage.bind(handler) : null;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  function invoke(command, args, options) {
    void options;
    if (!post) return Promise.reject('desktop bridge unavailable');
    let message;
    try {
      message = stringify({ command: String(command), args: args === undefined ? {} : args, token });
    } catch (error) {
      return Promise.reject(String(error));
    }
    return post(message).then((text) => {
      const answer = parse(text);
      if (answer.ok) return answer.value;
      throw answer.error;
    });
  }
  // The page may take the window's close requests over; the host calls requestClose, through a
  // script of its own, and closes the window itself when it answers false.
  let closeHandler = null;
  function onCloseRequest(handler) {
    closeHandler = typeof handler === 'function' ? handler : null;
  }
  function requestClose(ask) {
    if (!closeHandler) return false;
    try {
      closeHandler({ ask: ask === true });
      return true;
    } catch (_) {
      return false;
    }
  }
  window.__QUORVEL_DESKTOP__ = true;
  window.__QUORVEL_BRIDGE__ = Object.freeze({ invoke, onCloseRequest, requestClose });
})();
)JS";
  const std::string_view placeholder = "@TOKEN@";
  script.replace(script.find(placeholder), placeholder.size(), token);
  return script;
}

std::string closeRequestScript(bool ask) {
  return std::string(
             "(() => { const bridge = window.__QUORVEL_BRIDGE__;"
             " return !!bridge && typeof bridge.requestClose === 'function' &&"
             " bridge.requestClose(") +
         (ask ? "true" : "false") + ") === true; })()";
}

std::string_view messageBoxScript() {
  return R"JS((() => {
  function send(command, args) {
    return window.__QUORVEL_BRIDGE__.invoke(command, args, {});
  }
  function toText(value, given) {
    if (!given) return '';
    try {
      return value === null || value === undefined ? String(value) : String(value.toString());
    } catch (_) {
      return '';
    }
  }
  window.alert = function alert(message) {
    try {
      send('plugin:dialog|message', { message: toText(message, arguments.length > 0) }).catch(() => {});
    } catch (_) {
      // The page's code goes on whatever happens to the message box.
    }
  };
  window.confirm = async function confirm(message) {
    return send('plugin:dialog|confirm', { message: toText(message, arguments.length > 0) });
  };
})();
)JS";
}

std::string_view linkClickScript() {
  return R"JS((() => {
  const handedProtocols = ['http:', 'https:', 'mailto:', 'tel:'];
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find(
      (node) => typeof node.nodeName === 'string' && node.nodeName.toUpperCase() === 'A',
    );
    if (!link || !link.href) return;
    if (link.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(link.href);
    } catch (_) {
      return;
    }
    if (!handedProtocols.includes(url.protocol)) return;
    event.preventDefault();
    window.__QUORVEL_BRIDGE__.invoke('plugin:opener|open_url', { url: url.toString() }, {}).catch(() => {});
  });
})();
)JS";
}

}  // namespace quorvel::shell
