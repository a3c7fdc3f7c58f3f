import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { RefreshWarning } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { recordedNotice, useWrite, type Write, type WriteOptions, type WriteResult } from '../attemptKeys/index.ts'

export interface RecordWriteOptions<Body extends object, Result> extends WriteOptions<Body, Result> {
  success: string | ((result: Result) => string)
  // The words of a refusal the service gives none for.
  failure: string
  // Where a refusal is told: in the dialog (by default), as a toast, or as a
  // toast in the fixed `failure` words whatever the service said (payroll's inputs).
  refusal?: 'toast' | 'fixed'
  // The write is confirmed: the dialog closes, the row moves on.
  onDone?: () => void
  // The write is refused: a confirmation whose refusal is a toast closes with it.
  onRefused?: () => void
}

export interface RecordWrite<Body, Result> {
  write: Write<Body, Result>
  // A refusal in the service's words, for the dialog to show.
  error: string | null
  submit: (body: Body) => Promise<void>
  retry: () => void
  // Tells a result as this write does; the refusal's text for the dialog, or ''.
  settle: (result: WriteResult<Result>) => string
  // Closing keeps an attempt without an answer for the next opening.
  close: (onClose: () => void) => void
}

// One human-resources write through the write road, told in the user's words:
// confirmed (also when found by reading back after no answer) it is announced
// and done; refused, its text is shown; held, its notice speaks for it.
export function useRecordWrite<Body extends object, Result>(options: RecordWriteOptions<Body, Result>): RecordWrite<Body, Result> {
  const [error, setError] = useState<string | null>(null)
  const write = useWrite<Body, Result>(options)
  const settle = (result: WriteResult<Result>): string => {
    if (result.kind === 'confirmed') {
      const done = typeof options.success === 'function' ? options.success(result.result) : options.success
      const told = result.recorded === true ? recordedNotice(`${done}.`) : done
      showToast(result.reloaded ? told : `${told} ${RefreshWarning}`, result.reloaded ? 'success' : 'warning')
      options.onDone?.()
    } else if (result.kind === 'refused') {
      const text = options.refusal === 'fixed' ? options.failure : describeError(result.error, options.failure)
      if (options.refusal !== undefined) showToast(text, 'error')
      options.onRefused?.()
      return options.refusal === undefined ? text : ''
    }
    return ''
  }
  const tell = (result: WriteResult<Result>): void => {
    setError(settle(result) || null)
  }
  return {
    write,
    error,
    submit: async (body) => {
      setError(null)
      tell(await write.submit(body))
    },
    retry: () => void write.retry().then(tell),
    settle,
    close: (onClose) => {
      write.cancel()
      onClose()
    },
  }
}
