import { describe, expect, it } from 'vitest'
import { render, screen } from '@testing-library/react'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { verificationData, verificationRoutes } from './fakeRoutes.ts'
import { ReceiptVerificationPage } from './ReceiptVerificationPage.tsx'

serveFakeService()

function open(search: string, routes = verificationRoutes) {
  const headers: Record<string, string>[] = []
  service.events.on('request:start', ({ request }) => {
    headers.push(Object.fromEntries(request.headers.entries()))
  })
  service.use(fakeRoutes(routes, verificationData()))
  render(<ReceiptVerificationPage search={search} />)
  return headers
}

describe('receipt verification', () => {
  it('verifies a known receipt, naming only the business and the deployment', async () => {
    const headers = open('?businessId=solo&reference=VR-7781')
    expect(screen.getByText('Checking this receipt…')).toBeTruthy()
    expect(await screen.findByRole('heading', { name: 'Verified receipt' })).toBeTruthy()
    expect(screen.getByRole('img', { name: 'Verified receipt' })).toBeTruthy()
    expect(screen.getByText('R-1001', { selector: 'bdi' }).closest('p')?.textContent).toBe('Receipt R-1001')
    expect(screen.getByText('Corner Shop')).toBeTruthy()
    expect(headers).toEqual([{ businessid: 'solo', deployment: 'cloud' }])
  })

  it.each([
    { name: 'an unknown receipt', search: '?businessId=solo&reference=VR-0000', text: 'This receipt could not be verified.' },
    { name: 'another business’s receipt', search: '?businessId=acme&reference=VR-7781', text: 'This receipt could not be verified.' },
  ])('refuses $name', async ({ search, text }) => {
    open(search)
    expect(await screen.findByText(text)).toBeTruthy()
  })

  it('a service failure is temporary unavailability', async () => {
    open('?businessId=solo&reference=VR-7781', [{ method: 'GET', path: '/sales/receipts/verify/:reference', answer: () => ({ status: 503, body: { title: 'Down' }, problem: true }) }])
    expect(await screen.findByText('Receipt verification is temporarily unavailable.')).toBeTruthy()
  })

  it('an incomplete link says so and asks nothing', () => {
    const headers = open('?businessId=solo')
    expect(screen.getByText('This receipt link is incomplete.')).toBeTruthy()
    expect(headers).toEqual([])
  })
})
