// A minimal W3C WebDriver client over fetch: the few commands the page benchmarks need.

export class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  /** Opens a session on the driver at `base` with the given capabilities. */
  static async open(base, capabilities) {
    const value = await command(`${base}/session`, 'POST', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, value.sessionId);
  }

  send(path, method = 'POST', body = {}) {
    return command(`${this.base}/session/${this.id}${path}`, method, method === 'GET' ? undefined : body);
  }

  goto(url) {
    return this.send('/url', 'POST', { url });
  }

  /** Runs `fn(...args)` in the page and answers what it returns, awaited when it is a promise. */
  evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    return this.send('/execute/async', 'POST', { script, args }).then((answer) => {
      if (answer.error) throw new Error(answer.error);
      return answer.value;
    });
  }

  async click(selector) {
    const element = await this.send('/element', 'POST', { using: 'css selector', value: selector });
    return this.send(`/element/${Object.values(element)[0]}/click`);
  }

  /** Presses and releases one key (a character or a WebDriver key code point). */
  press(key) {
    const actions = [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }] }];
    return this.send('/actions', 'POST', { actions });
  }

  close() {
    return this.send('', 'DELETE');
  }
}

async function command(url, method, body) {
  const response = await fetch(url, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) throw new Error(`${method} ${url}: ${answer.value?.message ?? response.status}`);
  return answer.value;
}
