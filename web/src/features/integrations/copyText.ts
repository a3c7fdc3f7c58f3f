import { showToast } from '../../kit/toastStore.ts'

// Puts a text on the clipboard and says how it went; a refusal asks the user to copy it by hand.
export function copyText(text: string, copied: string, failed: string): void {
  navigator.clipboard.writeText(text).then(
    () => { showToast(copied, 'success') },
    () => { showToast(failed, 'error') },
  )
}
