import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'

export const PromptDismissalMs = 86_400_000

export function isPromptDismissed(now = Date.now()): boolean {
  const until = Number(localStorage.getItem(LocalStorageKey.browserAppPromptDismissedUntil) ?? Number.NaN)
  return Number.isFinite(until) && until > now
}

export function dismissPrompt(now = Date.now()): void {
  localStorage.setItem(LocalStorageKey.browserAppPromptDismissedUntil, String(now + PromptDismissalMs))
}
