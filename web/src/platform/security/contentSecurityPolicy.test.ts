import { describe, expect, it } from 'vitest'
import { contentSecurityPolicy, withPolicy } from './contentSecurityPolicy.ts'

const directives = (policy: string): Record<string, string> =>
  Object.fromEntries(policy.split('; ').map((directive) => [directive.split(' ')[0], directive.split(' ').slice(1).join(' ')]))

describe('the content security policy of the page', () => {
  it('takes scripts from the origin and the admitted hashes only, and no plugin, base or worker', () => {
    const policy = directives(contentSecurityPolicy({ serviceAddress: 'https://api.example.com/', journey: false, scriptHashes: ['abc='] }))
    expect(policy['script-src']).toBe("'self' 'sha256-abc='")
    expect(policy['object-src']).toBe("'none'")
    expect(policy['base-uri']).toBe("'none'")
    expect(policy['worker-src']).toBe("'none'")
    expect(policy['default-src']).toBe("'self'")
  })

  it.each([
    ['https://api.example.com', false, "'self' https://api.example.com wss://api.example.com https: data:"],
    ['http://10.0.0.5:5000/api', false, "'self' http://10.0.0.5:5000 ws://10.0.0.5:5000 https: data:"],
    ['http://127.0.0.1:9', true, "'self' http://127.0.0.1:9 ws://127.0.0.1:9 https: data: http://127.0.0.1:* ws://127.0.0.1:*"],
    ['not an address', false, "'self' https: data:"],
  ])('lets the page reach the service at %s (journey %s) and its hub: %s', (serviceAddress, journey, connect) => {
    expect(directives(contentSecurityPolicy({ serviceAddress, journey, scriptHashes: [] }))['connect-src']).toBe(connect)
  })

  it('goes right after the character set, before any script', () => {
    const html = '<html><head>\n<meta charset="UTF-8" />\n<title>x</title><script type="module" src="/a.js"></script></head></html>'
    const written = withPolicy(html, "default-src 'self'")
    expect(written.indexOf('http-equiv="Content-Security-Policy" content="default-src \'self\'"')).toBeGreaterThan(written.indexOf('charset'))
    expect(written.indexOf('Content-Security-Policy')).toBeLessThan(written.indexOf('<script'))
    const bare = withPolicy('<head><script src="/a.js"></script></head>', 'x')
    expect(bare.indexOf('Content-Security-Policy')).toBeLessThan(bare.indexOf('<script'))
  })
})
