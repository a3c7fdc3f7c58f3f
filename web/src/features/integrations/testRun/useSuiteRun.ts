import { useRef, useState } from 'react'
import { runSuite, type RunReport, type ScenarioEvent, type ScenarioResult } from './testRunService.ts'

export interface SuiteRun {
  running: boolean
  completed: number
  total: number
  // The scenarios as the stream brought them.
  streamed: ScenarioResult[]
  report: RunReport | null
  failure: string | null
}

const Idle: SuiteRun = { running: false, completed: 0, total: 0, streamed: [], report: null, failure: null }

// One run of the suite at a time, its progress as the stream brings it.
export function useSuiteRun() {
  const [run, setRun] = useState<SuiteRun>(Idle)
  const busy = useRef(false)
  const start = async (): Promise<void> => {
    if (busy.current) return
    busy.current = true
    setRun({ ...Idle, running: true })
    const onScenario = (event: ScenarioEvent): void => {
      setRun((now) => ({ ...now, completed: event.completed, total: event.total, streamed: [...now.streamed, event.result] }))
    }
    try {
      const report = await runSuite(onScenario)
      setRun((now) => ({ ...now, running: false, report }))
    } catch (error) {
      setRun((now) => ({ ...now, running: false, failure: error instanceof Error ? error.message : 'The test run failed.' }))
    } finally {
      busy.current = false
    }
  }
  return { run, start }
}
