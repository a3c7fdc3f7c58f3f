import { act, fireEvent, screen, waitFor, within } from '@testing-library/react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { clearAttemptKey } from '../../../shared/attemptKeys/index.ts'
import { service, serveFakeService } from '../../../test/service.ts'
import type { ClinicData } from '../fakeRoutes.ts'
import { BillKind, billScope } from './billRequest.ts'
import { clinicAtOutletOne, showConsultations as show } from './consultationsFixture.tsx'

serveFakeService()

let data: ClinicData
// The bills as they went out, byte for byte.
let sent: string[]

beforeEach(() => {
  data = clinicAtOutletOne()
  // A bill an earlier case left unconfirmed is also held in memory.
  clearAttemptKey(BillKind, billScope(41))
  vi.spyOn(DeviceService, 'getPointOfSaleId').mockResolvedValue(3)
  sent = []
  service.events.on('request:start', ({ request }) => {
    if (request.method === 'POST' && new URL(request.url).pathname.endsWith('/bill')) void request.clone().text().then((body) => sent.push(body))
  })
})

afterEach(() => {
  service.events.removeAllListeners()
  vi.restoreAllMocks()
})

// Encounter 41's billing with charges 7 and 5 chosen at the main store.
async function chooseCharges() {
  fireEvent.click(await screen.findByRole('button', { name: 'Billing for ENC-0041' }))
  await screen.findByRole('option', { name: 'Main Store' })
  fireEvent.change(screen.getByLabelText('Billing store'), { target: { value: '1' } })
  fireEvent.click(await screen.findByLabelText('Charge #7'))
  fireEvent.click(screen.getByLabelText('Charge #5'))
}

const bill = () => {
  fireEvent.click(screen.getByRole('button', { name: 'Bill selected charges' }))
}

describe('billing an encounter', () => {
  it('sends the chosen lines in ascending order with the store and the point of sale', async () => {
    show()
    await chooseCharges()
    bill()
    expect(await screen.findByText('Bill confirmed · Receipt CL-1001 · Journal #701')).toBeTruthy()
    expect(JSON.parse(sent[0])).toEqual({
      storeId: 1,
      pointOfSaleId: 3,
      itemIds: [5, 7],
      expectedLines: [
        { id: 5, itemId: 88, typeId: 0, quantity: 0.25, price: 40 },
        { id: 7, itemId: 501, typeId: 1, quantity: 1, price: 150 },
      ],
      requestId: expect.stringMatching(/^[0-9a-f-]{36}$/) as string,
    })
    expect(data.charges['41'].map((charge) => charge.id)).toEqual([9])
  })

  it('after a lost reply retries the same request and the service posts one bill', async () => {
    show()
    await chooseCharges()
    data.dropReplies.push('POST /medical/clinic/encounters/bill')
    bill()
    expect(await screen.findByText('Bill was not confirmed. Retry the same bill.')).toBeTruthy()
    expect(screen.getByText('Keep this bill unchanged until its receipt is confirmed. Retry uses the original request reference.')).toBeTruthy()
    expect(screen.getByLabelText<HTMLSelectElement>('Billing store').disabled).toBe(true)
    fireEvent.click(screen.getByRole('button', { name: 'Retry same bill' }))
    expect(await screen.findByText('Bill confirmed · Receipt CL-1001 · Journal #701')).toBeTruthy()
    expect(sent).toHaveLength(2)
    expect(sent[1]).toBe(sent[0])
    expect(data.bills).toHaveLength(1)
  })

  it('offers the held bill again after the page is opened anew', async () => {
    const first = show()
    await chooseCharges()
    data.dropReplies.push('POST /medical/clinic/encounters/bill')
    bill()
    await screen.findByRole('button', { name: 'Retry same bill' })
    first.unmount()
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Billing for ENC-0041' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Retry same bill' }))
    expect(await screen.findByText('Bill confirmed · Receipt CL-1001 · Journal #701')).toBeTruthy()
    expect(JSON.parse(sent[1])).toEqual(JSON.parse(sent[0]))
    expect(data.bills).toHaveLength(1)
  })

  it('takes a reply without a receipt as not confirmed', async () => {
    show()
    await chooseCharges()
    data.omitNextReceipt = true
    bill()
    expect(await screen.findByText('Receipt was not confirmed. Retry the same bill.')).toBeTruthy()
    expect(screen.getByRole('button', { name: 'Retry same bill' })).toBeTruthy()
  })

  it('lets a first attempt answered 400 go, so the selection can change', async () => {
    show()
    await chooseCharges()
    data.refuseNextBill = 400
    bill()
    expect(await screen.findByText('The pending items changed. Refresh and select them again.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Retry same bill' })).toBeNull()
    fireEvent.click(screen.getByLabelText('Charge #9'))
    bill()
    expect(await screen.findByText('Bill confirmed · Receipt CL-1001 · Journal #701')).toBeTruthy()
    const [first, second] = sent.map((body) => JSON.parse(body) as { requestId: string })
    expect(second.requestId).not.toBe(first.requestId)
  })

  it('keeps the request after any other refusal, and when a retry is answered 400', async () => {
    show()
    await chooseCharges()
    data.refuseNextBill = 409
    bill()
    expect(await screen.findByText('The pending items changed. Refresh and select them again.')).toBeTruthy()
    data.refuseNextBill = 400
    fireEvent.click(screen.getByRole('button', { name: 'Retry same bill' }))
    await waitFor(() => {
      expect(sent).toHaveLength(2)
    })
    expect(await screen.findByRole('button', { name: 'Retry same bill' })).toBeTruthy()
    expect(sent[1]).toBe(sent[0])
    expect(data.bills).toEqual([])
  })

  it('will not bill from a device without a point of sale', async () => {
    vi.spyOn(DeviceService, 'getPointOfSaleId').mockResolvedValue(null)
    show()
    await chooseCharges()
    expect(await screen.findByText('Register this device as a POS before billing.')).toBeTruthy()
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Bill selected charges' }).disabled).toBe(true)
  })

  it('shows a held bill that is not readable as a failure, never sending it', async () => {
    sessionStorage.setItem('quillmar:idempotency-attempt:acme:clinic-bill:encounter:41', 'b1c6a0d2-0000-4000-8000-000000000001')
    sessionStorage.setItem('quillmar:idempotency-attempt-body:acme:clinic-bill:encounter:41', '{"storeId":1,')
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Billing for ENC-0041' }))
    expect(await screen.findByText('Unable to load billing setup.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Bill selected charges' })).toBeNull()
    expect(sent).toEqual([])
  })
})

describe('billing charges chosen across pages', () => {
  // Sixty pending charges, fifty to a page: each one 0.10, but #10 is 0.25 at 40.10 and #55 is 3 at 0.10.
  beforeEach(() => {
    data.charges['41'] = Array.from({ length: 60 }, (_, index) => ({ id: index + 1, itemId: 500 + index + 1, typeId: 1, quantity: 1, price: 0.1 }))
    Object.assign(data.charges['41'][9], { typeId: 0, quantity: 0.25, price: 40.1 })
    Object.assign(data.charges['41'][54], { quantity: 3 })
  })

  const billing = () => screen.getByRole('region', { name: 'Billing' })
  const page = async (name: 'Next' | 'Previous', first: string) => {
    fireEvent.click(within(billing()).getByRole('button', { name }))
    return within(billing()).findByLabelText(first)
  }

  it('keeps what page 1 chose while page 2 is chosen from, totals it exactly and bills it all', async () => {
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Billing for ENC-0041' }))
    await screen.findByRole('option', { name: 'Main Store' })
    fireEvent.change(screen.getByLabelText('Billing store'), { target: { value: '1' } })
    fireEvent.click(await screen.findByLabelText('Charge #3'))
    fireEvent.click(screen.getByLabelText('Charge #10'))
    fireEvent.click(await page('Next', 'Charge #55'))
    expect(screen.queryByLabelText('Charge #3')).toBeNull()
    // 0.10 + 10.025 (10.03 once rounded) + 0.30
    expect(screen.getByText('3 charges chosen · Total 10.43')).toBeTruthy()
    expect((await page('Previous', 'Charge #3')) as HTMLInputElement).toHaveProperty('checked', true)
    expect(screen.getByLabelText<HTMLInputElement>('Charge #10').checked).toBe(true)
    expect(screen.getByLabelText<HTMLInputElement>('Charge #4').checked).toBe(false)
    bill()
    expect(await screen.findByText('Bill confirmed · Receipt CL-1001 · Journal #701')).toBeTruthy()
    expect(JSON.parse(sent[0])).toEqual({
      storeId: 1,
      pointOfSaleId: 3,
      itemIds: [3, 10, 55],
      expectedLines: [
        { id: 3, itemId: 503, typeId: 1, quantity: 1, price: 0.1 },
        { id: 10, itemId: 510, typeId: 0, quantity: 0.25, price: 40.1 },
        { id: 55, itemId: 555, typeId: 1, quantity: 3, price: 0.1 },
      ],
      requestId: expect.stringMatching(/^[0-9a-f-]{36}$/) as string,
    })
    expect(data.charges['41']).toHaveLength(57)
  })

  it('will not bill a chosen charge whose quote changed until it is chosen again', async () => {
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Billing for ENC-0041' }))
    await screen.findByRole('option', { name: 'Main Store' })
    fireEvent.change(screen.getByLabelText('Billing store'), { target: { value: '1' } })
    fireEvent.click(await screen.findByLabelText('Charge #3'))
    await page('Next', 'Charge #55')
    data.charges['41'][2].price = 0.2
    await page('Previous', 'Charge #3')
    expect(await screen.findByText('Changed since chosen: #3. Choose again to bill as quoted now.')).toBeTruthy()
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Bill selected charges' }).disabled).toBe(true)
    fireEvent.click(screen.getByLabelText('Charge #3'))
    fireEvent.click(screen.getByLabelText('Charge #3'))
    expect(screen.getByText('1 charge chosen · Total 0.20')).toBeTruthy()
    bill()
    expect(await screen.findByText('Bill confirmed · Receipt CL-1001 · Journal #701')).toBeTruthy()
    expect((JSON.parse(sent[0]) as { expectedLines: unknown }).expectedLines).toEqual([{ id: 3, itemId: 503, typeId: 1, quantity: 1, price: 0.2 }])
  })
})

describe('a consultation when the outlet changes', () => {
  it('drops the billing view for the scope message and asks nothing more', async () => {
    show()
    await chooseCharges()
    const before = data.received.length
    act(() => {
      BusinessContext.setCurrentOutletId(2)
    })
    expect(await screen.findByText('The business or outlet changed. Reopen consultations in the selected outlet before billing.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Bill selected charges' })).toBeNull()
    expect(screen.queryByLabelText('Charge #7')).toBeNull()
    expect(data.received.length).toBe(before)
    fireEvent.click(screen.getByRole('button', { name: 'Reopen here' }))
    expect(await screen.findByRole('button', { name: 'Billing for ENC-0041' })).toBeTruthy()
  })

  it('still shows the message when the shell rebuilds the page, until reopened in the new outlet', async () => {
    const first = show()
    await chooseCharges()
    act(() => {
      BusinessContext.setCurrentOutletId(2)
    })
    first.unmount()
    const before = data.received.length
    show()
    expect(await screen.findByText('The business or outlet changed. Reopen consultations in the selected outlet before billing.')).toBeTruthy()
    expect(data.received.length).toBe(before)
    fireEvent.click(screen.getByRole('button', { name: 'Reopen here' }))
    expect(await screen.findByRole('button', { name: 'Billing for ENC-0041' })).toBeTruthy()
  })
})
