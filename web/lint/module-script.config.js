// Lint rules of the core module's own script (core/wasm/marshal.js and crossing.js, appended to
// the loader as --post-js), which core/wasm/eslint.config.js takes from here, beside the lint
// packages. The files are scripts in the loader's scope; its names are declared for the type
// check (core/wasm/loader-scope.d.ts), which also finds undefined ones.
import js from '@eslint/js';

export default [
  {
    files: ['*.js'],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2022, sourceType: 'script' },
  },
  {
    files: ['*.js'],
    rules: {
      'no-undef': 'off',
      'no-unused-vars': ['error', { args: 'after-used', argsIgnorePattern: '^_' }],
      eqeqeq: 'error',
      'no-new-func': 'off', // the crossings compile their layouts (crossing.js says why)
    },
  },
];
