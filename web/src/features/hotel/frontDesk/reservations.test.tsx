import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { AuthContext, type AuthContextValue } from '../../../platform/auth/useAuth.ts'
import { SettingsContext, type SettingsContextValue } from '../../../platform/settings/useSettings.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { hotelData, hotelGuestRows, hotelRoutes, type HotelData } from '../fakeRoutes.ts'
import { ReservationsScreen } from './ReservationsScreen.tsx'

serveFakeService()

const settings = { apiSettings: { config: {} }, config: {}, settings: {}, formatCurrency: (amount: number) => amount.toFixed(2) } as unknown as SettingsContextValue
const auth = { user: { id: 7, username: 'desk' }, hasRole: () => true } as unknown as AuthContextValue

let data: HotelData
// The reservation requests as they went out, byte for byte.
let sent: string[]

beforeEach(() => {
  sessionStorage.clear()
  BusinessContext.setCurrentTenant('acme')
  localStorage.setItem('quillmar-current-store', JSON.stringify({ id: 2, name: 'Front desk' }))
  vi.spyOn(DeviceService, 'getDeviceInfo').mockResolvedValue({ id: 'desk-1', pointOfSaleId: 3, description: 'Reception' })
  data = hotelData()
  sent = []
  service.events.on('request:start', ({ request }) => {
    if (request.method === 'POST' && new URL(request.url).pathname === '/hotel/reservations') void request.clone().text().then((body) => sent.push(body))
  })
  service.use(
    http.get(at('/sales/customers'), () => HttpResponse.json({ fields: hotelGuestRows.fields, data: hotelGuestRows.rows })),
    http.get(at('/stores/shops'), () => HttpResponse.json({ success: true, data: [{ id: 2, description: 'Front desk' }] })),
    fakeRoutes(hotelRoutes, data),
  )
})

afterEach(() => {
  service.events.removeAllListeners()
  vi.restoreAllMocks()
})

function show() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  return render(
    <QueryClientProvider client={client}>
      <AuthContext.Provider value={auth}>
        <SettingsContext.Provider value={settings}>
          <ReservationsScreen canUpdateIdentification />
        </SettingsContext.Provider>
      </AuthContext.Provider>
    </QueryClientProvider>,
  )
}

// Guest, stay and the first room, up to the payment step.
async function toPayment() {
  fireEvent.click(screen.getByRole('button', { name: 'New reservation' }))
  const guest = await screen.findByRole('option', { name: 'Ama Owusu (C009)' })
  fireEvent.change(guest.closest('select') as HTMLSelectElement, { target: { value: '9' } })
  fireEvent.change(screen.getByLabelText('Check-in date'), { target: { value: '2026-12-20' } })
  fireEvent.change(screen.getByLabelText('Nights'), { target: { value: '2' } })
  await waitFor(() => {
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Choose rooms' }).disabled).toBe(false)
  })
  fireEvent.click(screen.getByRole('button', { name: 'Choose rooms' }))
  fireEvent.click(await screen.findByRole('checkbox', { name: 'A1' }))
  fireEvent.click(screen.getByRole('button', { name: 'Continue to payment' }))
  await screen.findByRole('button', { name: 'Confirm reservation' })
}

async function payCash(amount: string) {
  fireEvent.click(screen.getByRole('button', { name: 'Cash' }))
  const dialog = await screen.findByRole('dialog', { name: 'Cash Payment' })
  for (const key of amount) fireEvent.keyDown(dialog, { key })
  fireEvent.click(within(dialog).getByRole('button', { name: 'Submit' }))
}

// A paid reservation confirmed whose reply is lost, and the page left.
async function confirmWithLostReply() {
  data.dropReplies.push('POST /hotel/reservations')
  const first = show()
  await toPayment()
  await payCash('200')
  fireEvent.click(screen.getByRole('button', { name: 'Confirm reservation' }))
  await screen.findByRole('heading', { name: 'Recover reservation result' })
  first.unmount()
}

describe('a reservation', () => {
  it('takes 200 cash against a quote of 100.1234 and sends the exact figures once', async () => {
    show()
    await toPayment()
    expect(screen.getAllByText('100.1234').length).toBeGreaterThan(0)
    await payCash('200')
    expect(await screen.findByText('Cash 100.1234 (tendered 200.00)')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Confirm reservation' }))
    expect(await screen.findByText('Reservation saved. Receipt R-1006.')).toBeTruthy()
    expect(sent).toHaveLength(1)
    expect(sent[0]).toContain('"expectedTotal":100.1234')
    expect(sent[0]).toContain('"payments":[{"type":0,"amount":100.1234,"cash":200}]')
    expect(JSON.parse(sent[0])).toMatchObject({ customerId: 9, checkInDate: '2026-12-20', nights: 2, roomIds: [101], storeId: 2, pointOfSaleId: 3, discountPercent: 0, couponIds: [], agentId: null, commission: 0 })
    expect(Object.keys(sessionStorage).filter((key) => key.startsWith('quillmar:hotel-reservation-submission:'))).toEqual([])
  })

  it('blocks payment when the quote total is not exact to four decimals', async () => {
    data.quoteTotal = 100.12345
    show()
    await toPayment()
    expect(
      screen.getByText('The quoted total must be positive and exactly representable with up to four decimal places. Refresh the quote or contact support; no rounding will be applied.'),
    ).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Cash' })).toBeNull()
  })

  it('sends nothing when session storage refuses the request identity', async () => {
    show()
    await toPayment()
    await payCash('200')
    const refuse = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('refused', 'QuotaExceededError')
    })
    fireEvent.click(await screen.findByRole('button', { name: 'Confirm reservation' }))
    expect(await screen.findByText(/No request was sent\.$/)).toBeTruthy()
    refuse.mockRestore()
    expect(sent).toEqual([])
    expect(data.reservations).toHaveLength(1)
  })

  it('after a lost reply and a reload offers only the retry of the same request, which records one reservation', async () => {
    await confirmWithLostReply()

    show()
    fireEvent.click(screen.getByRole('button', { name: 'New reservation' }))
    expect(screen.getByRole('heading', { name: 'Recover reservation result' })).toBeTruthy()
    expect(screen.queryByLabelText('Guest')).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Retry submitted reservation' }))
    expect(await screen.findByText('Reservation saved. Receipt R-1006.')).toBeTruthy()
    expect(sent).toHaveLength(2)
    expect(sent[1]).toBe(sent[0])
    expect(data.reservations).toHaveLength(2)
    // The request with its payments is not kept once its receipt came.
    expect(Object.keys(sessionStorage).filter((key) => key.startsWith('quillmar:hotel-reservation-submission:'))).toEqual([])
  })

  it('keeps its identity through a refusal of the service: the next confirm goes under the same unique reference', async () => {
    service.use(http.post(at('/hotel/reservations'), () => HttpResponse.json({ title: 'Room A1 is being cleaned.', status: 409 }, { status: 409 }), { once: true }))
    show()
    await toPayment()
    await payCash('200')
    fireEvent.click(screen.getByRole('button', { name: 'Confirm reservation' }))
    expect(await screen.findByText('Room A1 is being cleaned.')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Confirm reservation' }))
    expect(await screen.findByText('Reservation saved. Receipt R-1006.')).toBeTruthy()
    expect(sent).toHaveLength(2)
    const [first, second] = sent.map((body) => (JSON.parse(body) as { uniqueReference: string }).uniqueReference)
    expect(second).toBe(first)
    expect(Object.keys(sessionStorage).filter((key) => key.startsWith('quillmar:hotel-reservation-submission:'))).toEqual([])
  })

  it('waits for a slow reply with the confirm busy, not a storage fault', async () => {
    let answer: () => void = () => undefined
    const slow = new Promise<void>((resolve) => { answer = resolve })
    service.use(http.post(at('/hotel/reservations'), async () => { await slow }))
    show()
    await toPayment()
    await payCash('200')
    fireEvent.click(screen.getByRole('button', { name: 'Confirm reservation' }))
    await waitFor(() => { expect(sent).toHaveLength(1) })
    expect(screen.queryByText(/The saved request cannot be read safely\./)).toBeNull()
    expect(screen.queryByRole('heading', { name: 'Recover reservation result' })).toBeNull()
    expect(screen.getByRole('button', { name: 'Confirm reservation' }).getAttribute('aria-busy')).toBe('true')
    answer()
    expect(await screen.findByText('Reservation saved. Receipt R-1006.')).toBeTruthy()
  })

  it('will not retry a saved request it cannot read, and restarts only when asked', async () => {
    await confirmWithLostReply()
    const saved = Object.keys(sessionStorage).find((key) => key.startsWith('quillmar:hotel-reservation-submission:')) ?? ''
    sessionStorage.setItem(saved, '{"uniqueReference":')

    show()
    fireEvent.click(screen.getByRole('button', { name: 'New reservation' }))
    expect(screen.getByText(/The saved request cannot be read safely\./)).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Retry submitted reservation' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Restart reservation' }))
    fireEvent.click(within(await screen.findByRole('alertdialog', { name: 'Leave this reservation?' })).getByRole('button', { name: 'Restart reservation' }))
    expect(await screen.findByLabelText('Guest')).toBeTruthy()
    expect(sessionStorage.getItem(saved)).toBeNull()
    expect(sent).toHaveLength(1)
  })

  it('asks an authoriser when the service requires it and keeps the credentials out of storage', async () => {
    data.requireAuthorization = true
    show()
    await toPayment()
    await payCash('200')
    fireEvent.click(screen.getByRole('button', { name: 'Confirm reservation' }))
    const dialog = await screen.findByRole('dialog', { name: 'Authorize reservation payment' })
    fireEvent.change(within(dialog).getByLabelText('Username'), { target: { value: 'admin' } })
    fireEvent.change(within(dialog).getByLabelText('Password'), { target: { value: 'admin-pass' } })
    const writes = vi.spyOn(Storage.prototype, 'setItem')
    act(() => {
      fireEvent.click(within(dialog).getByRole('button', { name: 'Authorize' }))
    })
    expect(await screen.findByText('Reservation saved. Receipt R-1006.')).toBeTruthy()
    expect(writes.mock.calls.some(([, value]) => value.includes('admin-pass'))).toBe(false)
    expect(JSON.stringify(sessionStorage)).not.toContain('admin-pass')
    expect(data.reservations).toHaveLength(2)
  })
})

async function openRoom() {
  show()
  fireEvent.mouseDown(screen.getByRole('tab', { name: 'Reservations' }))
  fireEvent.click(await screen.findByRole('button', { name: 'A1 · Pending' }))
  const panel = await screen.findByRole('dialog', { name: 'Room check-in' })
  fireEvent.click(await within(panel).findByRole('button', { name: 'Check in without an access card' }))
  const ask = await screen.findByRole('alertdialog', { name: 'Check in' })
  expect(within(ask).getByText('Check in room A1 without an access card?')).toBeTruthy()
  fireEvent.click(within(ask).getByRole('button', { name: 'Check in' }))
  return panel
}

describe('check-in', () => {
  it('checks in a pending clean room and says no card was encoded', async () => {
    const panel = await openRoom()
    expect(await within(panel).findByText('Room A1 is checked in. No access card was encoded.')).toBeTruthy()
    expect(data.checkIns).toEqual([{ id: 11, body: { expectedRoomId: 101, expectedGuestId: 9, continueWithoutCard: true } }])
  })

  it('treats a reply naming another room as not confirmed', async () => {
    data.checkInNamesRoom = 102
    const panel = await openRoom()
    expect(await within(panel).findByText('Check-in was not confirmed. Refresh the current room status.')).toBeTruthy()
  })

  it('after a lost reply reads the room back as checked in, says it was recorded, and offers no second check-in', async () => {
    data.dropReplies.push('POST /hotel/reservations/rooms/check-in')
    const panel = await openRoom()
    expect(await within(panel).findByText('No answer came back, but the service holds it. It was recorded. Room A1 is checked in. No access card was encoded.')).toBeTruthy()
    expect(within(panel).queryByRole('button', { name: 'Check in without an access card' })).toBeNull()
    expect(data.checkIns).toHaveLength(1)
  })

  it('lists the reasons of a room that may not be checked in', async () => {
    data.reservedRooms[0] = { ...data.reservedRooms[0], roomStatusId: 1, cardRequired: true, reasons: ['Hotel.CheckIn.Room', 'Hotel.CheckIn.CardRequired'] }
    show()
    fireEvent.mouseDown(screen.getByRole('tab', { name: 'Reservations' }))
    fireEvent.click(await screen.findByRole('button', { name: 'A1 · Pending' }))
    const panel = await screen.findByRole('dialog', { name: 'Room check-in' })
    expect(await within(panel).findByText('This room must be clean before check-in. Ask housekeeping to complete cleaning.')).toBeTruthy()
    expect(within(panel).getByText(/This business requires an access card\./)).toBeTruthy()
    expect(within(panel).getByRole<HTMLButtonElement>('button', { name: 'Check in without an access card' }).disabled).toBe(true)
  })
})

describe('booking interests', () => {
  it('refuses a departure on the day of arrival and records a valid interest without reserving', async () => {
    show()
    const form = await screen.findByRole('form', { name: 'New booking interest' })
    fireEvent.change(within(form).getByLabelText('Guest name'), { target: { value: 'Yaw Asare' } })
    fireEvent.change(within(form).getByLabelText('Phone'), { target: { value: '020 111' } })
    await screen.findByRole('option', { name: 'Deluxe' })
    fireEvent.change(within(form).getByLabelText('Room type'), { target: { value: '2' } })
    fireEvent.change(within(form).getByLabelText('Arrival'), { target: { value: '2026-12-20' } })
    fireEvent.change(within(form).getByLabelText('Departure'), { target: { value: '2026-12-20' } })
    fireEvent.click(within(form).getByRole('button', { name: 'Record interest' }))
    expect(await within(form).findByText('Departure must be after arrival.')).toBeTruthy()
    fireEvent.change(within(form).getByLabelText('Departure'), { target: { value: '2026-12-21' } })
    fireEvent.click(within(form).getByRole('button', { name: 'Record interest' }))
    expect(await screen.findByText('Expression of interest recorded. No room has been reserved.')).toBeTruthy()
    expect(data.bookings.at(-1)).toMatchObject({ customer: 'Yaw Asare', customerId: 0, roomTypeId: 2 })
    expect(await screen.findByRole('cell', { name: 'Yaw Asare' })).toBeTruthy()
  })
})
