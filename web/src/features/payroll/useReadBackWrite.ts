import { useRef, useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { showToast } from '../../kit/toastStore.ts'
import { useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import type { DeclaredWrite } from '../../platform/api/endpoint.ts'

// A write that moves money for one record, which the service knows by no key:
// after no answer, or a refusal that may be of a resent twin, the record is
// read again, and one that now reads `doneStatus` is taken as done and not
// offered again.
export function useReadBackWrite<Body extends object>(options: {
  endpoint: DeclaredWrite
  kind: string
  scope: string
  send: (body: Body, signal: AbortSignal) => Promise<unknown>
  // The record's status as the service now holds it.
  reread: () => Promise<number | null>
  doneStatus: number
  success: string
  failure: string
  onClose: () => void
}) {
  const [failure, setFailure] = useState<string | null>(null)
  const [reloadedStatus, setReloadedStatus] = useState<number | null>(null)
  const lastStatus = useRef<number | null>(null)
  const write = useWrite<Body, unknown>({
    endpoint: options.endpoint,
    kind: options.kind,
    scope: options.scope,
    send: options.send,
    // The service knows the write by no key: it landed when the record has
    // come to read `doneStatus` since the write was first sent.
    readBack: {
      read: () => options.reread(),
      landed: (before, after) => (before !== options.doneStatus && after === options.doneStatus ? { result: true } : null),
      where: 'its status in the list',
    },
    reload: async () => {
      lastStatus.current = await options.reread()
      setReloadedStatus(lastStatus.current)
    },
  })
  const settle = (result: WriteResult<unknown>): void => {
    // Found by reading back, the dialog stays to say so: the record now reads done.
    if (result.kind === 'confirmed' && result.recorded === true && lastStatus.current === options.doneStatus) return
    if (result.kind === 'confirmed') {
      showToast(options.success, 'success')
      options.onClose()
    } else if (result.kind === 'refused') setFailure(describeError(result.error, options.failure))
  }
  return {
    write,
    failure,
    reloadedStatus,
    recorded: reloadedStatus === options.doneStatus,
    submit: async (body: Body): Promise<void> => {
      setFailure(null)
      settle(await write.submit(body))
    },
    retry: (): void => void write.retry().then(settle),
    close: (): void => {
      write.cancel()
      options.onClose()
    },
  }
}
