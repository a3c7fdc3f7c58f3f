import { afterEach, describe, expect, it } from 'vitest'
import { installFakeHost } from '../test/fakeHost.ts'
import { settings } from '../platform/config/settings.ts'
import { applyJourneyServiceAddress } from './journeyServiceAddress.ts'

// The tag the browser journeys' server puts in every document it serves.
function documentNaming(address: string): HTMLMetaElement {
  const tag = document.createElement('meta')
  tag.name = 'quillmar-journey-service'
  tag.content = address
  document.head.append(tag)
  return tag
}

describe('the journey build learning its service address from the host storage', () => {
  const built = settings.apiBaseUrl
  afterEach(() => {
    settings.apiBaseUrl = built
  })

  it.each([
    { stored: JSON.stringify('http://127.0.0.1:40123'), expected: 'http://127.0.0.1:40123' },
    { stored: null, expected: built },
    { stored: JSON.stringify('https://api.example.com'), expected: built },
    { stored: JSON.stringify('http://127.0.0.1:40123/evil'), expected: built },
    { stored: 'not json', expected: built },
  ])('stored $stored addresses $expected', async ({ stored, expected }) => {
    const host = installFakeHost({ quillmar_get_value: ({ key }) => (key === 'journeyServiceAddress' ? stored : null) })
    await applyJourneyServiceAddress()
    host.remove()
    expect(settings.apiBaseUrl).toBe(expected)
  })

  it('keeps the built address outside the desktop host', async () => {
    await applyJourneyServiceAddress()
    expect(settings.apiBaseUrl).toBe(built)
  })

  it.each([
    { served: 'http://127.0.0.1:40124', expected: 'http://127.0.0.1:40124' },
    { served: 'https://api.example.com', expected: built },
  ])('in a plain browser, a document naming $served addresses $expected', async ({ served, expected }) => {
    const tag = documentNaming(served)
    await applyJourneyServiceAddress()
    tag.remove()
    expect(settings.apiBaseUrl).toBe(expected)
  })

  it('takes the address in the host storage over the document', async () => {
    const tag = documentNaming('http://127.0.0.1:40124')
    const host = installFakeHost({ quillmar_get_value: () => JSON.stringify('http://127.0.0.1:40123') })
    await applyJourneyServiceAddress()
    host.remove()
    tag.remove()
    expect(settings.apiBaseUrl).toBe('http://127.0.0.1:40123')
  })
})
