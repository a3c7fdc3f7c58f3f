// Lints each probe on its own (`eslint .` leaves them out) and fails unless the
// lint refuses it with exactly the messages listed, so a rule that stops
// working, or is replaced by a later block of the config, is noticed.
import { ESLint } from 'eslint'
import { fileURLToPath } from 'node:url'

const ReadRefused = [
  "A read's key is made in the feature's queries module (<name>Queries.ts); use its query options here.",
  "A query function is declared in the feature's queries module (<name>Queries.ts); use its query options here.",
]
const EndpointReadRefused = "An endpoint's query options are made in the feature's queries module (<name>Queries.ts); use them from there."
const ClientRefused = "'ApiClient' import from '../api/apiClient.ts' is restricted from being used by a pattern. Call the business service through an endpoint (platform/api/endpoint.ts); only platform/api uses ApiClient."
const Probes = {
  'src/platform/query/readOutsideQueries.probe.ts': [...ReadRefused, EndpointReadRefused],
  'src/platform/auth/clientOutsideApi.probe.ts': [ClientRefused],
}

const lint = new ESLint({ cwd: fileURLToPath(new URL('..', import.meta.url)), ignore: false })
let failed = false
for (const [file, expected] of Object.entries(Probes)) {
  const [result] = await lint.lintFiles([file])
  const refused = result.messages.map((message) => message.message)
  if (JSON.stringify(refused) !== JSON.stringify(expected)) {
    failed = true
    console.error(`${file}: expected the lint to refuse it with\n  ${expected.join('\n  ')}\nbut it answered\n  ${refused.join('\n  ') || '(nothing)'}`)
  } else console.log(`${file}: refused as expected`)
}
process.exit(failed ? 1 : 0)
