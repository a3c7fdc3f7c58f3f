// Where the page runs: the desktop host, the mobile shell or a plain browser,
// and on which operating system.

export type RuntimeKind = 'browser' | 'capacitor' | 'desktop'
export type PlatformKind = 'windows' | 'mac' | 'linux' | 'android' | 'ios' | 'unknown'

// The desktop host defines these two globals before any page script runs.
export const HOST_BRIDGE_GLOBALS = ['__QUILLMAR_INTERNALS__', '__QUILLMAR__'] as const

interface CapacitorRuntime {
  isNativePlatform?: () => boolean
  getPlatform?: () => string
}

interface NavigatorWithUserAgentData {
  userAgentData?: { platform?: string }
  platform?: string
  userAgent?: string
}

function capacitor(): CapacitorRuntime | undefined {
  if (typeof window === 'undefined') return undefined
  return (window as unknown as { Capacitor?: CapacitorRuntime }).Capacitor
}

export function is_desktop_host(): boolean {
  if (typeof window === 'undefined') return false
  return HOST_BRIDGE_GLOBALS.some((name) => name in window)
}

export function is_mobile_shell(): boolean {
  try {
    return capacitor()?.isNativePlatform?.() === true
  } catch {
    return false
  }
}

export function get_runtime_kind(): RuntimeKind {
  if (is_desktop_host()) return 'desktop'
  if (is_mobile_shell()) return 'capacitor'
  return 'browser'
}

export function is_browser_runtime(): boolean {
  return get_runtime_kind() === 'browser'
}

export function is_native_shell(): boolean {
  return get_runtime_kind() !== 'browser'
}

function mobilePlatform(): PlatformKind | null {
  if (!is_mobile_shell()) return null
  try {
    const answer = capacitor()?.getPlatform?.()
    if (answer === 'android' || answer === 'ios') return answer
  } catch {
    // Falls through to the navigator's description.
  }
  return null
}

const platformMatches: readonly (readonly [PlatformKind, readonly string[]])[] = [
  ['android', ['android']],
  ['ios', ['iphone', 'ipad', 'ipod', 'ios']],
  ['windows', ['win']],
  ['mac', ['mac']],
  ['linux', ['linux']],
]

export function platformFromNavigator(nav: NavigatorWithUserAgentData | undefined): PlatformKind {
  if (!nav) return 'unknown'
  const text = `${nav.userAgentData?.platform ?? nav.platform ?? ''} ${nav.userAgent ?? ''}`.toLowerCase()
  const match = platformMatches.find(([, words]) => words.some((word) => text.includes(word)))
  return match ? match[0] : 'unknown'
}

export function get_platform_kind(): PlatformKind {
  return (
    mobilePlatform() ??
    platformFromNavigator(typeof navigator === 'undefined' ? undefined : navigator)
  )
}
