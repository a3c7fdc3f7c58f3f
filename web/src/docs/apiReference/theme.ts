import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'

export type DocsTheme = 'light' | 'dark'

function storedTheme(): DocsTheme | null {
  try {
    const value = localStorage.getItem(LocalStorageKey.docsTheme)
    return value === 'light' || value === 'dark' ? value : null
  } catch {
    return null
  }
}

// The reader's last choice, else what the system prefers.
export function initialTheme(): DocsTheme {
  return storedTheme() ?? (window.matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light')
}

export function applyTheme(root: HTMLElement, theme: DocsTheme): void {
  root.dataset.theme = theme
}

export function toggleTheme(root: HTMLElement): DocsTheme {
  const next: DocsTheme = root.dataset.theme === 'dark' ? 'light' : 'dark'
  applyTheme(root, next)
  try {
    localStorage.setItem(LocalStorageKey.docsTheme, next)
  } catch {
    // Without storage the choice lasts for this view only.
  }
  return next
}
