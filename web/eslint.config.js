import js from '@eslint/js'
import globals from 'globals'
import reactHooks from 'eslint-plugin-react-hooks'
import reactRefresh from 'eslint-plugin-react-refresh'
import boundaries from 'eslint-plugin-boundaries'
import importX, { createNodeResolver } from 'eslint-plugin-import-x'
import tseslint from 'typescript-eslint'
import { defineConfig, globalIgnores } from 'eslint/config'

// Each layer imports only the layers below it (web/src/README.md):
// platform < kit < shared < features < app, and the journey build's
// entry in journey/ above all. What two features need moves to shared/.
const layerPolicies = [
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
]

// One way to read (web/src/README.md, "Calling the business service"): a
// read's key and query function are made by its feature's queries module
// (<name>Queries.ts), and screens and hooks use its query options as they
// are. The endpoint's query helper makes them too; tests make their own.
const readRules = [
  {
    selector: "Property[key.name='queryFn']",
    message: 'A query function is declared in the feature\'s queries module (<name>Queries.ts); use its query options here.',
  },
  {
    selector: "CallExpression[callee.name=/^(useQuery|useSuspenseQuery|useInfiniteQuery|queryOptions)$/] > ObjectExpression > Property[key.name='queryKey']",
    message: 'A read\'s key is made in the feature\'s queries module (<name>Queries.ts); use its query options here.',
  },
  {
    // An endpoint's `.query(key)`; the query client's own `.query(options)` is left alone.
    selector: "CallExpression[callee.type='MemberExpression'][callee.property.name='query']:not([callee.object.name=/^(client|queryClient)$/]):not([arguments.0.type='ObjectExpression'])",
    message: 'An endpoint\'s query options are made in the feature\'s queries module (<name>Queries.ts); use them from there.',
  },
]
const readRuleFiles = { files: ['src/**/*.{ts,tsx}'], ignores: ['src/**/*Queries.ts', 'src/**/*.test.{ts,tsx}', 'src/test/**', 'src/platform/api/endpoint.ts'] }

// Files the lint must refuse, linted on their own by scripts/lintProbes.mjs.
const lintProbes = 'src/**/*.probe.{ts,tsx}'

export default defineConfig([
  globalIgnores(['dist', 'dist-journey', 'dist-browser-journey', 'dist-bench*', lintProbes]),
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
    // Type-aware rules that cost more than they catch here, together a seventh
    // of the lint's time: a deprecation is no fault, the page has no enums,
    // and its classes are errors, made with `new` and told apart by instanceof.
    rules: {
      '@typescript-eslint/no-deprecated': 'off',
      '@typescript-eslint/no-unsafe-enum-assignment': 'off',
      '@typescript-eslint/no-unsafe-class-instance-assignment': 'off',
    },
  },
  {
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
        { type: 'test', pattern: 'src/test' },
        { type: 'fakeService', pattern: 'journeys/fakeService' },
      ],
    },
    rules: {
      'boundaries/dependencies': ['error', { default: 'allow', policies: layerPolicies }],
    },
  },
  { ...readRuleFiles, rules: { 'no-restricted-syntax': ['error', ...readRules] } },
  {
    // One way to call the business service (web/src/README.md, "Calling the
    // business service"): an endpoint declares the call, and only the API's own
    // folder reaches the client underneath. Tests may drive it.
    files: ['src/**/*.{ts,tsx}'],
    ignores: ['src/platform/api/**', 'src/**/*.test.{ts,tsx}', 'src/test/**'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              regex: '(^|/)api/apiClient(\\.ts)?$',
              importNames: ['ApiClient'],
              message: 'Call the business service through an endpoint (platform/api/endpoint.ts); only platform/api uses ApiClient.',
            },
          ],
        },
      ],
    },
  },
  {
    // One way to load an area: its screens module loads the area module, which
    // re-exports what the area shows (web/src/README.md, "Screens loaded per area").
    // A later block's no-restricted-syntax replaces an earlier one's, so the
    // read rules are named here again.
    files: ['src/**/screens.{ts,tsx}'],
    rules: {
      'no-restricted-syntax': [
        'error',
        ...readRules,
        {
          selector: "CallExpression[callee.name='lazyArea'] ImportExpression > Literal[value!=/Area\\.ts$/]",
          message: 'A screens module loads its area module (<area>Area.ts), never a screen file.',
        },
      ],
    },
  },
  {
    // The fake business service (its routes beside each feature, its server
    // for the journeys, the unit tests' support) keeps no circles either: a
    // state's type that its route modules share has a module of its own.
    files: ['journeys/fakeService/**/*.ts', 'src/test/**/*.{ts,tsx}', 'src/**/*{fake,Fake}*.{ts,tsx}'],
    ignores: ['src/**/*.test.{ts,tsx}'],
    plugins: { 'import-x': importX },
    settings: {
      'import-x/extensions': ['.ts', '.tsx'],
      'import-x/parsers': { '@typescript-eslint/parser': ['.ts', '.tsx'] },
      'import-x/resolver-next': [createNodeResolver({ extensions: ['.ts', '.tsx'] })],
    },
    rules: { 'import-x/no-cycle': ['error', { includeTypes: true }] },
  },
  {
    // Product code: the page the user gets. It never reaches test support
    // (test/ with the fake business's model in test/business/, and the fake
    // service in journeys/fakeService/; tests, fixtures, the fake service's
    // routes, files named fake…, and the journey build's entry may), and no two of its modules need each other,
    // not even for a type: what both need moves to a module of its own.
    files: ['src/**/*.{ts,tsx}'],
    ignores: ['src/test/**', 'src/journey/**', 'src/**/*.test.{ts,tsx}', 'src/**/*{fake,Fake}*', 'src/**/*Fixture.{ts,tsx}'],
    plugins: { 'import-x': importX },
    settings: {
      'import-x/extensions': ['.ts', '.tsx'],
      'import-x/parsers': { '@typescript-eslint/parser': ['.ts', '.tsx'] },
      'import-x/resolver-next': [createNodeResolver({ extensions: ['.ts', '.tsx'] })],
    },
    rules: {
      'import-x/no-cycle': ['error', { includeTypes: true }],
      'boundaries/dependencies': [
        'error',
        {
          default: 'allow',
          policies: [
            ...layerPolicies,
            {
              from: { element: { types: ['platform', 'kit', 'shared', 'feature', 'app'] } },
              disallow: [{ to: { element: { types: ['test', 'fakeService'] } } }],
              message: 'Product code never imports test/ or journeys/fakeService/: they are test support and the fake business service, for tests and the fake service only.',
            },
          ],
        },
      ],
    },
  },
])
