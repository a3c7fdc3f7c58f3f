// The content security policy every document of the page's origin carries,
// written into each built HTML entry (vite.config.ts). Scripts come only from
// the origin; the one inline script admitted is the print documents' raster
// step, by its hash, since a print frame or preview inherits this policy.
// Styles stay open to inline rules: the kit's dialogs and the print documents
// carry their own.

export interface PolicySources {
  // The business service's address, fixed at build.
  serviceAddress: string
  // The journey build learns its fake service's port only at start.
  journey: boolean
  // base64 SHA-256 digests of the inline scripts admitted.
  scriptHashes: readonly string[]
}

// The address's origin and its WebSocket twin (the live hub), or none for an
// address that is not http(s).
function serviceOrigins(address: string): string[] {
  try {
    const url = new URL(address)
    if (url.protocol !== 'https:' && url.protocol !== 'http:') return []
    return [url.origin, `${url.protocol === 'https:' ? 'wss:' : 'ws:'}//${url.host}`]
  } catch {
    return []
  }
}

export function contentSecurityPolicy({ serviceAddress, journey, scriptHashes }: PolicySources): string {
  const journeyService = journey ? ['http://127.0.0.1:*', 'ws://127.0.0.1:*'] : []
  const directives: [string, ...string[]][] = [
    ['default-src', "'self'"],
    ['script-src', "'self'", ...scriptHashes.map((hash) => `'sha256-${hash}'`)],
    ['style-src', "'self'", "'unsafe-inline'"],
    // Product and brand pictures are any https address the service names.
    ['img-src', "'self'", 'data:', 'blob:', 'https:', ...(journey ? ['http://127.0.0.1:*'] : [])],
    ['font-src', "'self'", 'data:'],
    // The service and its hub; report files are fetched from the storage links it hands out,
    // and a picture is fetched to be cut again from the address it is shown from, a data one too.
    ['connect-src', "'self'", ...serviceOrigins(serviceAddress), 'https:', 'data:', ...journeyService],
    // The previews and the browser's print frames are documents written in place.
    ['frame-src', "'self'"],
    ['worker-src', "'none'"],
    ['object-src', "'none'"],
    ['base-uri', "'none'"],
    ['form-action', "'self'"],
  ]
  return directives.map((directive) => directive.join(' ')).join('; ')
}

// The policy as the first element after the document's character set.
export function withPolicy(html: string, policy: string): string {
  const tag = `<meta http-equiv="Content-Security-Policy" content="${policy.replace(/"/g, '&quot;')}" />`
  const charset = /<meta\s+charset=[^>]*>/i.exec(html)
  if (charset) return html.slice(0, charset.index + charset[0].length) + `\n    ${tag}` + html.slice(charset.index + charset[0].length)
  return html.replace(/<head[^>]*>/i, (head) => `${head}\n    ${tag}`)
}
