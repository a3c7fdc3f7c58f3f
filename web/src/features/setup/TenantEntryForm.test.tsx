import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { setupServer } from 'msw/node'
import { settings } from '../../platform/config/settings.ts'
import { TenantEntryForm } from './TenantEntryForm.tsx'

const Fallback = 'Unable to validate. Please check your connection and try again.'
const encoded = (text: string): Uint8Array => new TextEncoder().encode(text)
const json = { 'Content-Type': 'application/json' }

// A reply whose body stops half-way: the connection drops after the first bytes.
function dropped(): HttpResponse<ReadableStream> {
  const body = new ReadableStream<Uint8Array>({
    start(controller) {
      controller.enqueue(encoded('{"success":true,"data":{"busi'))
      controller.error(new TypeError('network error'))
    },
  })
  return new HttpResponse(body, { headers: json })
}

const requests: string[] = []
const server = setupServer()

beforeAll(() => {
  server.listen({ onUnhandledRequest: 'error' })
  server.events.on('request:start', ({ request }) => {
    requests.push(request.url)
  })
})
afterEach(() => {
  server.resetHandlers()
  requests.length = 0
})
afterAll(() => {
  server.close()
})

function enter(id: string): void {
  render(<TenantEntryForm onEntered={() => undefined} />)
  fireEvent.change(screen.getByPlaceholderText('Business ID'), { target: { value: id } })
  fireEvent.click(screen.getByRole('button', { name: 'Continue' }))
}

describe('what the business-id form says when the service cannot be asked', () => {
  it.each([
    { name: 'a network failure', reply: () => HttpResponse.error(), text: Fallback },
    { name: 'a dropped connection', reply: dropped, text: Fallback },
    { name: 'an HTML reply', reply: () => new HttpResponse('<!doctype html><title>Portal</title>', { headers: { 'Content-Type': 'text/html' } }), text: Fallback },
    { name: 'cut-off JSON', reply: () => new HttpResponse('{"success":true,"data":{"businessId":"sh', { headers: json }), text: Fallback },
    { name: 'a 500 with an empty body', reply: () => new HttpResponse(null, { status: 500 }), text: 'Unable to connect to server (HTTP 500).' },
    { name: 'the service problem', reply: () => HttpResponse.json({ status: 404, title: 'Business not found' }, { status: 404 }), text: 'Business not found' },
    {
      name: 'a business record with nulls where objects belong',
      reply: () => HttpResponse.json({ success: true, data: { businessId: 'shop', businessName: 'Shop', requiresDeviceRegistration: false, allowsPasswordChanges: true, outlets: null, device: null } }),
      text: 'The business service answered something unexpected. Please try again.',
    },
    {
      name: 'an outlet that is null',
      reply: () => HttpResponse.json({ success: true, data: { businessId: 'shop', requiresDeviceRegistration: false, allowsPasswordChanges: true, outlets: [null] } }),
      text: 'The business service answered something unexpected. Please try again.',
    },
  ])('$name: "$text"', async ({ reply, text }) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    server.use(http.get(`${settings.apiBaseUrl}/business/cloud/shop`, reply))
    enter('shop')
    expect((await screen.findByRole('alert')).textContent).toBe(text)
  })

  it.each([
    { name: 'a blank id', id: '   ', text: 'Please enter a business ID.' },
    { name: 'a non-Latin-1 id', id: 'Ꮳafé', text: 'The business ID cannot contain "Ꮳ". Check the ID you were given and try again.' },
  ])('refuses $name before any request', async ({ id, text }) => {
    enter(id)
    expect((await screen.findByRole('alert')).textContent).toBe(text)
    expect(requests).toEqual([])
  })

  it('keeps Continue enabled on a blank field so that the check can speak', () => {
    render(<TenantEntryForm onEntered={() => undefined} />)
    expect(screen.getByRole('button', { name: 'Continue' })).toHaveProperty('disabled', false)
  })
})
