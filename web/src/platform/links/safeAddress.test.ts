import { afterEach, describe, expect, it, vi } from 'vitest'
import { safeAddress, safeImageAddress } from './safeAddress.ts'

afterEach(() => {
  vi.unstubAllEnvs()
})

describe('addresses from the service', () => {
  it.each<{ name: string; value: unknown }>([
    { name: 'a script address', value: 'javascript:alert(document.cookie)' },
    { name: 'a script address in capitals with a leading space', value: ' JavaScript:alert(1)' },
    { name: 'a script address split by a tab', value: 'java\tscript:alert(1)' },
    { name: 'a data address', value: 'data:text/html,<script>alert(1)</script>' },
    { name: 'a vbscript address', value: 'vbscript:msgbox(1)' },
    { name: 'a relative path', value: 'apps/cloud' },
    { name: 'a path on the page', value: '/apps/cloud' },
    { name: 'a protocol-relative address', value: '//evil.example/apps' },
    { name: 'plain http to another host', value: 'http://downloads.example.com/apps' },
    { name: 'plain http to this machine outside the journey build', value: 'http://127.0.0.1:4000/apps' },
    { name: 'a file address', value: 'file:///etc/passwd' },
    { name: 'empty', value: '' },
    { name: 'not text', value: { href: 'https://downloads.example.com' } },
  ])('$name is dropped', ({ value }) => {
    expect(safeAddress(value)).toBeNull()
  })

  it('keeps an https address as it was given', () => {
    expect(safeAddress('https://downloads.example.com/apps/cloud')).toBe('https://downloads.example.com/apps/cloud')
    expect(safeAddress(' HTTPS://downloads.example.com ')).toBe('HTTPS://downloads.example.com')
  })

  it('keeps http to this machine only in the journey build', () => {
    vi.stubEnv('MODE', 'journey')
    expect(safeAddress('http://127.0.0.1:4000/apps')).toBe('http://127.0.0.1:4000/apps')
    expect(safeAddress('http://localhost:4000/apps')).toBe('http://localhost:4000/apps')
    expect(safeAddress('http://[::1]:4000/apps')).toBe('http://[::1]:4000/apps')
    expect(safeAddress('http://downloads.example.com/apps')).toBeNull()
    expect(safeAddress('http://127.0.0.1.example.com/apps')).toBeNull()
  })
})

describe('picture addresses from the service', () => {
  it.each([
    'https://images.example.com/p/1.png',
    '/images/tee-s.png',
    'data:image/png;base64,iVBORw0KGgo=',
    'data:image/jpeg;base64,/9j/4AAQ',
  ])('keeps %s', (value) => {
    expect(safeImageAddress(value)).toBe(value)
  })

  it.each([
    'javascript:alert(1)',
    'data:text/html,<script>alert(1)</script>',
    'data:image/svg+xml,<svg onload="alert(1)"/>',
    '//evil.example/p.png',
    'http://images.example.com/p/1.png',
    'images/p.png',
    'blob:https://images.example.com/1',
  ])('drops %s', (value) => {
    expect(safeImageAddress(value)).toBeNull()
  })
})
