import { describe, expect, it } from 'vitest'
import { detectClockSkew, hasRole, isTokenExpired, maskIdentifier } from './token.ts'

const NowMs = 1_800_000_000_000
const now = NowMs / 1000

function token(payload: Record<string, unknown>): string {
  const text = btoa(JSON.stringify(payload)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '')
  return `h.${text}.s`
}

describe('token rules', () => {
  it.each([
    { name: 'expired 10 minutes after issue on a clock 20 minutes fast is skewed', iat: now - 1200, exp: now - 600, expired: true, skewed: true, skewSec: 1200 },
    { name: 'expired normally with the clock right is not skewed', iat: now - 200, exp: now - 1, expired: true, skewed: false, skewSec: 200 },
    { name: 'a valid token is neither', iat: now - 1000, exp: now + 600, expired: false, skewed: false, skewSec: 1000 },
    { name: 'exp equal to the current second has not expired', iat: now - 10, exp: now, expired: false, skewed: false, skewSec: 10 },
    { name: 'expired with the clock 300 s past the issue is not skewed', iat: now - 300, exp: now - 1, expired: true, skewed: false, skewSec: 300 },
    { name: 'expired with the clock 301 s past the issue is skewed', iat: now - 301, exp: now - 1, expired: true, skewed: true, skewSec: 301 },
  ])('$name', ({ iat, exp, expired, skewed, skewSec }) => {
    const text = token({ iat, exp })
    expect(isTokenExpired(text, NowMs)).toBe(expired)
    expect(detectClockSkew(text, NowMs)).toMatchObject({ isSkewed: skewed, skewSec })
  })

  it('decodes base64url payloads holding "-" and "_"', () => {
    // "??>" encodes to "Pz8-" and "??~" to "Pz9-"; these names force both characters.
    const text = token({ exp: now + 60, iat: now, sub: '??>??~ÿÿ' })
    expect(text).toMatch(/[-_]/)
    expect(isTokenExpired(text, NowMs)).toBe(false)
  })

  it('an undecodable token is expired and not skewed', () => {
    expect(isTokenExpired('not-a-token', NowMs)).toBe(true)
    expect(detectClockSkew('not-a-token', NowMs)).toEqual({ isSkewed: false, skewSec: 0 })
  })

  it.each([
    { name: 'holds role 27 among blanks', role: 27, held: true },
    { name: 'does not hold role 2', role: 2, held: false },
    { name: 'holds the first role', role: '12', held: true },
    { name: 'holds the last role', role: 133, held: true },
  ])('roles: $name', ({ role, held }) => {
    expect(hasRole({ roleString: '12, 27 ,133' }, role)).toBe(held)
  })

  it.each([
    { name: 'mail address', given: ' jane@acme.ng ', masked: 'j***@acme.ng' },
    { name: 'short name', given: 'jo', masked: '**' },
    { name: 'long name', given: 'cashier', masked: 'c***r' },
    { name: 'empty', given: '  ', masked: '' },
  ])('masks a $name', ({ given, masked }) => {
    expect(maskIdentifier(given)).toBe(masked)
  })
})
