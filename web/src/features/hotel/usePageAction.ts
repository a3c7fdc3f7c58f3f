import { useRef, useState } from 'react'
import { createSingleFlight, type FlightAction } from '../../kit/singleFlight.ts'

// The hotel screens' one action at a time: a second start while one runs is
// ignored; a success shows its text and reloads, a failure the service's
// message, else the screen's own words.

export const ActionFailedText = 'Unable to complete this action.'
export const LoadFailedText = 'Unable to load hotel data.'

export interface Notice {
  tone: 'success' | 'danger' | 'warning'
  text: string
}

export function usePageAction() {
  const flight = useRef(createSingleFlight()).current
  const [running, setRunning] = useState(false)
  const [notice, setNotice] = useState<Notice | null>(null)
  const start = async <T,>(action: Omit<FlightAction<T>, 'failure'> & { failure?: string }): Promise<boolean> => {
    if (flight.running) return false
    setRunning(true)
    const outcome = await flight.start({ ...action, failure: action.failure ?? ActionFailedText })
    setRunning(false)
    if (outcome.kind === 'done') setNotice({ tone: 'success', text: outcome.message })
    else if (outcome.kind === 'done-stale') setNotice({ tone: 'warning', text: `${outcome.message} ${outcome.warning}` })
    else if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.message })
    return outcome.kind === 'done' || outcome.kind === 'done-stale'
  }
  return { running, notice, setNotice, start }
}
