// The lint toolchain lives in the lint workspace (it needs its own TypeScript).
export { default } from './lint/eslint.config.js';
