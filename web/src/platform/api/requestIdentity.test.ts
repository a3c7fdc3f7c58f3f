import { afterEach, describe, expect, it, vi } from 'vitest'
import { getTenantFromHostname } from './requestIdentity.ts'

describe('the tenant named by the host', () => {
  afterEach(() => {
    vi.unstubAllGlobals()
  })

  it.each([
    ['localhost.quillmar.test', 'dev'],
    ['localhost', null],
  ])('%s names %s', (host, tenant) => {
    expect(getTenantFromHostname(host)).toBe(tenant)
  })

  // A log line written while a page goes away must not fail for want of a document.
  it('is none where there is no document to read a host from', () => {
    vi.stubGlobal('location', undefined)
    expect(getTenantFromHostname()).toBeNull()
  })
})
