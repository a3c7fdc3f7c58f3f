import js from '@eslint/js'
import globals from 'globals'
import reactHooks from 'eslint-plugin-react-hooks'
import reactRefresh from 'eslint-plugin-react-refresh'
import boundaries from 'eslint-plugin-boundaries'
import tseslint from 'typescript-eslint'
import { defineConfig, globalIgnores } from 'eslint/config'

export default defineConfig([
  globalIgnores(['dist', 'dist-journey', 'dist-browser-journey']),
  {
    files: ['**/*.{ts,tsx}'],
    extends: [
      js.configs.recommended,
      tseslint.configs.strictTypeChecked,
      reactHooks.configs.flat.recommended,
      reactRefresh.configs.vite,
    ],
    languageOptions: {
      ecmaVersion: 2022,
      globals: globals.browser,
      parserOptions: {
        projectService: true,
        tsconfigRootDir: import.meta.dirname,
      },
    },
  },
  {
    // Each layer imports only the layers below it (web/src/README.md):
    // platform < kit < shared < features < app, and the journey build's
    // entry in journey/ above all. What two features need moves to shared/.
    files: ['src/**/*.{ts,tsx}'],
    plugins: { boundaries },
    settings: {
      'boundaries/elements': [
        { type: 'platform', pattern: 'src/platform' },
        { type: 'kit', pattern: 'src/kit' },
        { type: 'shared', pattern: 'src/shared/*', capture: ['module'] },
        { type: 'feature', pattern: 'src/features/*', capture: ['feature'] },
        { type: 'app', pattern: 'src/app' },
        { type: 'journey', pattern: 'src/journey' },
      ],
    },
    rules: {
      'boundaries/dependencies': [
        'error',
        {
          default: 'allow',
          policies: [
            {
              from: { element: { type: 'platform' } },
              disallow: [{ to: { element: { types: ['kit', 'shared', 'feature', 'app', 'journey'] } } }],
              message: 'platform/ imports nothing above it.',
            },
            {
              from: { element: { type: 'kit' } },
              disallow: [{ to: { element: { types: ['shared', 'feature', 'app', 'journey'] } } }],
              message: 'kit/ imports platform/ only.',
            },
            {
              from: { element: { type: 'shared' } },
              disallow: [{ to: { element: { types: ['feature', 'app', 'journey'] } } }],
              message: 'A shared module imports platform/, kit/ and shared/ only, never a feature.',
            },
            {
              from: { element: { type: 'feature' } },
              disallow: [
                { to: { element: { type: 'feature', captured: { feature: '!{{ from.element.captured.feature }}' } } } },
                { to: { element: { types: ['app', 'journey'] } } },
              ],
              message: 'A feature imports platform/, kit/, shared/ and itself; move what two features need to shared/.',
            },
            {
              from: { element: { type: 'app' } },
              disallow: [{ to: { element: { type: 'journey' } } }],
              message: 'Only the journey build\'s entry imports journey/.',
            },
          ],
        },
      ],
    },
  },
])
