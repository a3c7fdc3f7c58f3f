import type { PendingSalesSummary } from '../pendingSales/pendingSalesQueue.ts'

const plural = (count: number, word: string): string => `${String(count)} ${word}${count === 1 ? '' : 's'}`

export interface Question {
  title: string
  message: string
}

// The question sign-out asks before it leaves sales on the device, if any.
export function signOutQuestion(summary: PendingSalesSummary): Question | null {
  if (summary.localUnavailable || summary.recoveryWarning) {
    return {
      title: 'Log out without checking offline sales?',
      message: 'Some offline sales could not be checked. Keep this device’s application data intact. Do you still want to log out?',
    }
  }
  if (summary.deviceCount <= 0) return null
  return {
    title: `Log out with ${plural(summary.deviceCount, 'pending sale')}?`,
    message:
      'These sales are still only on this device. Connect to upload them before logging out. Do you really want to log out? Device uploads will pause until you sign in again.',
  }
}

// The notice after the first upload pass of a fresh sign-in, if any.
export function signInNotice(summary: PendingSalesSummary): Question | null {
  const title = 'Offline sales remain on this device'
  if (summary.localUnavailable || summary.recoveryWarning) {
    return {
      title,
      message: 'Some offline sales could not be checked. Keep this device’s application data intact and review the pending sales queue.',
    }
  }
  if (summary.deviceCount <= 0) return null
  return {
    title,
    message: `${plural(summary.deviceCount, 'offline sale')} still need to be uploaded from this device. Automatic retries will continue while you are signed in.`,
  }
}
