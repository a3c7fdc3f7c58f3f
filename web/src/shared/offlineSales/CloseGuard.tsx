import { useEffect } from 'react'
import { askConfirm, tellUser } from '../../kit/pageDialogs.ts'
import { CurrentHostWindow, type HostWindow } from '../../platform/host/hostWindow.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { closeRequested, warnsBeforeUnload } from './closeGuard.ts'
import { OfflineSalesQueue, type OfflineSalesQueueApi } from './offlineSalesQueue.ts'
import { PendingSalesSummary, type PendingSalesSummaryApi } from './pendingSalesSummary.ts'

const CloseDialogs = {
  confirm: (question: string) => askConfirm('Close Quillmar?', question, 'Close anyway'),
  alert: (message: string) => tellUser('Quillmar stays open', message),
}

interface CloseGuardProps {
  queue?: OfflineSalesQueueApi
  summary?: PendingSalesSummaryApi
  hostWindow?: HostWindow
}

// Keeps the page and the desktop window from going while sales are only on this device.
export function CloseGuard({ queue = OfflineSalesQueue, summary = PendingSalesSummary, hostWindow = CurrentHostWindow }: CloseGuardProps) {
  useEffect(() => {
    queue.init().catch((error: unknown) => {
      console.error('CloseGuard: Offline queue unavailable', error)
    })
  }, [queue])

  useEffect(() => {
    const onBeforeUnload = (event: BeforeUnloadEvent): void => {
      if (!warnsBeforeUnload(queue.pendingCaptureCount(), summary.getSnapshot())) return
      event.preventDefault()
      // Older engines ask only when the return value is set.
      event.returnValue = ''
    }
    window.addEventListener('beforeunload', onBeforeUnload)
    let unmounted = false
    let closing = false
    let stopListening: (() => Promise<void>) | null = null
    const unlisten = (stop: () => Promise<void>): void => {
      stop().catch((error: unknown) => {
        console.error('CloseGuard: Could not stop listening for the close button', error)
      })
    }
    if (is_desktop_host()) {
      hostWindow
        .onCloseRequested(() => {
          if (closing) return
          closing = true
          void closeRequested(queue, CloseDialogs, () => hostWindow.destroy()).finally(() => {
            closing = false
          })
        })
        .then(
          (stop) => {
            if (unmounted) unlisten(stop)
            else stopListening = stop
          },
          (error: unknown) => {
            console.error('CloseGuard: Could not listen for the close button', error)
          },
        )
    }
    return () => {
      unmounted = true
      window.removeEventListener('beforeunload', onBeforeUnload)
      if (stopListening) unlisten(stopListening)
    }
  }, [queue, summary, hostWindow])

  return null
}
