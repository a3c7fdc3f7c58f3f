import { vi } from 'vitest'

const Agents = {
  windows: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/605.1.15 (KHTML, like Gecko)',
  linux: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)',
} as const

// The operating system the page reads from its navigator, until the mocks are restored.
export function onPlatform(kind: keyof typeof Agents): void {
  vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(Agents[kind])
}
