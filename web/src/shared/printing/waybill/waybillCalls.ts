import { z } from 'zod'
import { ApiError } from '../../../platform/api/apiError.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import type { WaybillRecipient } from './waybillDocument.ts'

const text = z.unknown().transform((value) => (typeof value === 'string' ? value : ''))
const Recipient = z.looseObject({ name: text, address: text, phone: text, email: text })
const WaybillReply = z.looseObject({ deliveryInfo: Recipient.nullish() })

const getWaybill = endpoint({
  method: 'GET',
  path: (receiptNo: string) => `/sales/waybill/${encodeURIComponent(receiptNo)}`,
  reply: WaybillReply,
  label: 'Get Waybill',
})

const NoRecipient: WaybillRecipient = { name: '', address: '', phone: '', email: '' }

// Who a committed sale's goods go to, as the sale saved them; every part empty
// when it saved none, null when the service has no such sale.
export async function getWaybillRecipient(receiptNo: string, signal?: AbortSignal): Promise<WaybillRecipient | null> {
  try {
    const waybill = await getWaybill({ params: receiptNo, signal })
    const { name, address, phone, email } = waybill.deliveryInfo ?? NoRecipient
    return { name, address, phone, email }
  } catch (error) {
    if (error instanceof ApiError && error.status === 404) return null
    throw error
  }
}

export const hasRecipient = (recipient: WaybillRecipient | null): recipient is WaybillRecipient =>
  recipient !== null && recipient.name.trim() !== '' && recipient.address.trim() !== ''
