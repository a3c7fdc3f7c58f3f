import type { PendingSalesSnapshot } from './pendingSalesSummary.ts'

export const closeQuestion = (count: number): string =>
  `${String(count)} sales remain only on this device. Connect to upload them. Close anyway and stop automatic upload?`
export const CloseCheckFailedText = 'Pending sales could not be checked. Keep Quillmar open and retry.'

export interface CloseCheckQueue {
  syncAll: () => Promise<unknown>
  getAllSales: () => Promise<readonly unknown[]>
}

export interface CloseDialogs {
  confirm: (question: string) => boolean | Promise<boolean>
  alert: (message: string) => void | Promise<void>
}

// The desktop window closes only once every sale is uploaded or the user
// says so; a check that fails keeps it open.
export async function closeRequested(queue: CloseCheckQueue, dialogs: CloseDialogs, destroy: () => Promise<void>): Promise<'closed' | 'kept'> {
  try {
    await queue.syncAll()
    const remaining = (await queue.getAllSales()).length
    if (remaining > 0 && !(await dialogs.confirm(closeQuestion(remaining)))) return 'kept'
    await destroy()
    return 'closed'
  } catch (error) {
    console.error('CloseGuard: Pending sales check failed', error)
    await dialogs.alert(CloseCheckFailedText)
    return 'kept'
  }
}

// Whether the browser should ask before the page goes.
export function warnsBeforeUnload(pendingCaptures: number, snapshot: PendingSalesSnapshot): boolean {
  return pendingCaptures > 0 || snapshot.deviceCount > 0 || snapshot.localUnavailable || snapshot.loading
}
