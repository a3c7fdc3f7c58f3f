import { z } from 'zod'
import { describeError } from '../../../platform/api/describeError.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { StreamReply } from '../../../platform/api/fileReply.ts'
import { readLines } from './lineReader.ts'

const Result = z.looseObject({
  name: z.string().catch(''),
  success: z.boolean().catch(false),
  errors: z.array(z.string()).nullish().transform((errors) => errors ?? []),
  executionTimeMs: z.number().catch(0),
})
export type ScenarioResult = z.output<typeof Result>

const Report = z.looseObject({
  passed: z.number().catch(0),
  failed: z.number().catch(0),
  totalExecutionTimeMs: z.number().catch(0),
  results: z.array(Result).catch([]),
})
export type RunReport = z.output<typeof Report>

const Status = z.looseObject({
  enabled: z.boolean().catch(false),
  scenarioCount: z.number().nullish().catch(null),
  scenarios: z.array(z.string()).nullish().catch(null),
})

export const getTestStatus = endpoint({ method: 'GET', path: '/system/integration-test/status', reply: Status, label: 'Get Integration Test Status' })
// The suite's progress comes as a stream of events, each read as it arrives.
const runTests = endpoint({ method: 'POST', safety: 'plain', path: '/system/integration-test/run/stream', reply: StreamReply, read: 'stream', label: 'Run Integration Tests' })

const Event = z.discriminatedUnion('type', [
  z.looseObject({ type: z.literal('scenario'), completed: z.number().catch(0), total: z.number().catch(0), result: Result }),
  z.looseObject({ type: z.literal('completed'), report: Report }),
  z.looseObject({ type: z.literal('error'), message: z.string().nullish() }),
])
export type ScenarioEvent = Extract<z.output<typeof Event>, { type: 'scenario' }>

export const RunTexts = {
  noStream: 'The browser did not receive a test progress stream.',
  noReport: 'The test progress stream ended before the final report.',
  failed: 'The test run failed.',
  refused: 'Integration test run failed.',
} as const

// One line of the stream as its event; a line that is no event is passed over.
// A server-sent "data:" prefix is tolerated.
function eventOf(line: string): z.output<typeof Event> | null {
  const text = line.trim().replace(/^data:\s*/, '')
  if (text === '') return null
  try {
    const parsed = Event.safeParse(JSON.parse(text))
    return parsed.success ? parsed.data : null
  } catch {
    return null
  }
}

export class RunFailed extends Error {}

// Runs the whole suite, handing each finished scenario to `onScenario`; ends
// with the report, or fails in our words (the service's own message first).
export async function runSuite(onScenario: (event: ScenarioEvent) => void, signal?: AbortSignal): Promise<RunReport> {
  const stream = await runTests({ body: {}, signal }).catch((error: unknown) => {
    throw new RunFailed(describeError(error, RunTexts.refused))
  })
  if (!stream.body) throw new RunFailed(RunTexts.noStream)
  const end: { report: RunReport | null; failure: string | null } = { report: null, failure: null }
  await readLines(stream.body, (line) => {
    if (end.report || end.failure !== null) return
    const event = eventOf(line)
    if (event?.type === 'scenario') onScenario(event)
    else if (event?.type === 'completed') end.report = event.report
    else if (event?.type === 'error') end.failure = event.message || RunTexts.failed
  })
  if (end.failure !== null) throw new RunFailed(end.failure)
  if (!end.report) throw new RunFailed(RunTexts.noReport)
  return end.report
}
