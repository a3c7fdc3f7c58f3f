// Every address the business service sends that the page turns into a link, a
// picture or a frame is read here. Only https passes (and, in the journey
// build, http to this machine, where the fake service runs); a script, data or
// relative address, or plain http to another host, is dropped.

const Loopback: ReadonlySet<string> = new Set(['localhost', '127.0.0.1', '[::1]'])

const isJourneyBuild = (): boolean => import.meta.env.MODE === 'journey'

export function safeAddress(value: unknown): string | null {
  if (typeof value !== 'string') return null
  const text = value.trim()
  if (text === '') return null
  let address: URL
  try {
    address = new URL(text)
  } catch {
    return null
  }
  if (address.protocol === 'https:') return text
  if (address.protocol === 'http:' && isJourneyBuild() && Loopback.has(address.hostname)) return text
  return null
}

// A picture's address may also be a path on the page's own origin or a raster
// picture carried in the address itself: neither reaches another host nor runs.
const OwnPath = /^\/(?![/\\])/
const RasterData = /^data:image\/(png|jpeg|gif|webp)[;,]/i

export function safeImageAddress(value: unknown): string | null {
  if (typeof value !== 'string') return null
  const text = value.trim()
  if (OwnPath.test(text) || RasterData.test(text)) return text
  return safeAddress(text)
}
