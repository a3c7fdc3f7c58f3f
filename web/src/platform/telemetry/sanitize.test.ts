import { describe, expect, it } from 'vitest'
import { sanitize } from './sanitize.ts'

const jwt = 'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl'

describe('sanitize', () => {
  it.each<{ name: string; value: unknown; expected: unknown }>([
    {
      name: 'sensitive keys anywhere in the name',
      value: { cardNumber: '4111', otpCode: '123', shippingAddress: 'Lagos', apiKey: 'k', api_key: 'k', note: 'ok' },
      expected: { cardNumber: '[REDACTED]', otpCode: '[REDACTED]', shippingAddress: '[REDACTED]', apiKey: '[REDACTED]', api_key: '[REDACTED]', note: 'ok' },
    },
    {
      name: 'the verification code and the POS webhook key',
      value: { verificationCode: '123456', mcpVerification_code: '1', posWebhookKey: 'w', webhook_key: 'w', challengeId: 'c' },
      expected: { verificationCode: '[REDACTED]', mcpVerification_code: '[REDACTED]', posWebhookKey: '[REDACTED]', webhook_key: '[REDACTED]', challengeId: 'c' },
    },
    { name: 'a bearer token in a text', value: 'Authorization: Bearer abc.def-123', expected: 'Authorization: Bearer [REDACTED]' },
    { name: 'a JWT in a text', value: `token was ${jwt} end`, expected: 'token was [REDACTED_JWT] end' },
    { name: 'a long text', value: 'x'.repeat(2_001), expected: `${'x'.repeat(2_000)}…` },
    { name: 'deep nesting', value: { a: { b: { c: { d: { e: 'deep' } } } } }, expected: { a: { b: { c: { d: { e: '[TRUNCATED]' } } } } } },
    { name: 'a long list', value: Array.from({ length: 30 }, (_, i) => i), expected: Array.from({ length: 25 }, (_, i) => i) },
    { name: 'numbers, booleans and null', value: [1, true, null], expected: [1, true, null] },
  ])('$name', ({ value, expected }) => {
    expect(sanitize(value)).toEqual(expected)
  })

  it('keeps the first 40 entries of an object', () => {
    const big = Object.fromEntries(Array.from({ length: 45 }, (_, i) => [`k${String(i)}`, i]))
    expect(Object.keys(sanitize(big) as object)).toHaveLength(40)
  })

  it('reads an error as its known fields', () => {
    const error = Object.assign(new TypeError('Failed to fetch'), { status: 0 })
    expect(sanitize(error)).toMatchObject({ name: 'TypeError', message: 'Failed to fetch', status: 0 })
  })
})
