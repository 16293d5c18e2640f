// The lint rules of the module's script live with the page's lint packages.
export { default } from '../../web/lint/module-script.config.js';
