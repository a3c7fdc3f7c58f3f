import { is_mobile_shell } from '../../platform/runtime/runtime.ts'

interface MobileAppPlugin {
  addListener?: (event: 'appUrlOpen', listener: (data: { url?: string }) => void) => unknown
}

// The page path a mobile link names in its "url" parameter, or null.
export function deepLinkTarget(link: string): string | null {
  try {
    const inner = new URL(link).searchParams.get('url')
    if (!inner) return null
    const target = new URL(inner, window.location.origin)
    return `${target.pathname}${target.search}${target.hash}`
  } catch {
    return null
  }
}

function follow(link: string | undefined): void {
  const target = link ? deepLinkTarget(link) : null
  const current = `${window.location.pathname}${window.location.search}${window.location.hash}`
  if (!target || target === current) return
  window.history.pushState({}, '', target)
  window.dispatchEvent(new PopStateEvent('popstate'))
}

let initialized = false

export const DeepLinkRouter = {
  initialize(): void {
    if (initialized || !is_mobile_shell()) return
    initialized = true
    const app = (window as unknown as { Capacitor?: { Plugins?: { App?: MobileAppPlugin } } }).Capacitor?.Plugins?.App
    app?.addListener?.('appUrlOpen', ({ url }) => {
      follow(url)
    })
  },
} as const
