// Lint rules of the page: the recommended correctness rules, and the import boundaries that keep
// its layers one-way. Paths are relative to web/, where the root config re-exports this one.
import js from '@eslint/js';
import tseslint from 'typescript-eslint';

const sourceFiles = ['**/*.{js,mjs,ts,tsx}'];

// Only the typed host bindings talk to the bridge and know command keys; the rest of the page
// goes through their named functions.
const hostInternals = [
  {
    regex: '(^|/)host/(bridge|invoke|commands)$',
    message: 'Only web/src/platform/host talks to the bridge; use its named bindings.',
  },
  {
    regex: '(^|/)host(/index)?$',
    importNames: ['invoke'],
    message: 'Only web/src/platform/host invokes commands by key; use its named bindings.',
  },
];

const folder = (names) => `(^|/)(${names.join('|')})(/|$)`;

// The frame lays the views out; what both need lives below them (the UI kit, the store).
const frameAbove = {
  regex: folder(['frame']),
  message: 'The frame sits above the views; move what both need into the UI kit or the store.',
};

// Each folder with the imports it may not make. The rule's options do not merge across
// config entries, so every entry carries the host rule as well.
const layers = [
  { files: ['src/**'], forbid: [] },
  {
    files: ['src/core/**'],
    forbid: [
      {
        regex: folder(['model', 'platform', 'ui', 'frame', 'views', 'visuals', 'reports', 'help']),
        message: 'The core module sits below everything else in the page and imports none of it.',
      },
    ],
  },
  {
    files: ['src/model/**'],
    forbid: [
      {
        regex: folder(['ui', 'frame', 'views']),
        message: 'The store sits below the views and the frame; they read it, not the other way round.',
      },
    ],
  },
  {
    files: ['src/ui/**'],
    forbid: [
      {
        regex: folder(['model/store', 'platform']),
        message: 'The UI kit knows neither the store nor the platform; take values and callbacks as properties.',
      },
    ],
  },
  {
    files: ['src/views/**', 'src/help/**'],
    forbid: [frameAbove],
  },
  {
    files: ['src/visuals/**', 'src/reports/**'],
    forbid: [
      {
        regex: folder(['model/store']),
        message: 'Visuals and reports take their inputs as arguments and never read the store.',
      },
      frameAbove,
    ],
  },
].map(({ files, forbid }) => ({
  files,
  ignores: ['src/platform/host/**'],
  rules: { 'no-restricted-imports': ['error', { patterns: [...forbid, ...hostInternals] }] },
}));

const commandKeyLiteral = 'Command keys live in web/src/platform/host; use its named bindings.';

export default tseslint.config(
  { ignores: ['dist/', '**/node_modules/', 'test-results/', 'playwright-report/'] },
  { files: sourceFiles, extends: [js.configs.recommended, tseslint.configs.recommended] },
  {
    files: sourceFiles,
    rules: {
      // TypeScript resolves names in the page; the Node scripts are checked by running them.
      'no-undef': 'off',
      // Leaving a field out by destructuring it beside a rest is how records drop a key.
      '@typescript-eslint/no-unused-vars': ['error', { ignoreRestSiblings: true }],
    },
  },
  ...layers,
  {
    files: ['src/**'],
    // Tests stand in for the host and spell its keys on purpose.
    ignores: ['src/platform/host/**', '**/*.test.{ts,tsx}'],
    rules: {
      'no-restricted-syntax': [
        'error',
        { selector: 'Literal[value=/^plugin:/]', message: commandKeyLiteral },
        { selector: 'TemplateElement[value.cooked=/^plugin:/]', message: commandKeyLiteral },
      ],
    },
  },
);
