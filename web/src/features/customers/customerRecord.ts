import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { textOf } from '../../platform/storage/storedRow.ts'

export interface Customer {
  id: string | number
  code: string
  name: string
  fullName: string
  displayName: string
  balance: number
  creditLimit: number
  loyaltyBalance: number
  creditLeft: number
  roomId: string | null
  isHotelGuest: boolean
  isCashCustomer: boolean
  hasCredit: boolean
  hasCreditLimit: boolean
  hasUnlimitedCredit: boolean
  isTaxExempt: boolean
  mobileNo: string
  emailAddress: string
  balanceStatus?: 'positive' | 'negative' | 'zero'
  creditStatus?: 'unlimited' | 'good' | 'low' | 'none'
  [extra: string]: unknown
}

export const CASH_CUSTOMER: Customer = {
  id: 0,
  code: '0',
  name: 'CASH CUSTOMER',
  fullName: 'CASH CUSTOMER',
  displayName: 'Cash Customer',
  balance: 0,
  creditLimit: 0,
  loyaltyBalance: 0,
  creditLeft: 0,
  roomId: '0',
  isHotelGuest: false,
  isCashCustomer: true,
  hasCredit: false,
  hasCreditLimit: false,
  hasUnlimitedCredit: false,
  isTaxExempt: false,
  mobileNo: '',
  emailAddress: '',
}

type Row = Record<string, unknown>

const UnknownName = 'Unknown Customer'

function text(value: unknown, fallback = ''): string {
  const written = textOf(value)
  return written === '' ? fallback : written
}

function amount(value: unknown): number {
  const number = Number(value)
  return Number.isFinite(number) ? number : 0
}

function isYes(value: unknown): boolean {
  return value === '1' || value === 1 || value === true
}

function firstText(row: Row, names: readonly string[]): string {
  return text(names.map((name) => row[name]).find((value) => value !== undefined && value !== null && value !== ''))
}

function displayNameOf(fullName: string, code: string, roomId: string, isHotelGuest: boolean): string {
  if (isHotelGuest) return `${fullName} (Room ${roomId})`
  if (code !== '') return `${fullName} (${code})`
  return fullName
}

export function customerFromRow(row: Row): Customer {
  const id = text(row.Id, '0')
  const code = text(row.Code)
  const fullName = text(row.FullName, UnknownName)
  const balance = amount(row.Balance)
  const creditLimit = amount(row.CreditLimit)
  const roomId = text(row.RoomId, '0')
  const isHotelGuest = roomId !== '0'
  const hasCreditLimit = creditLimit > 0
  const creditLeft = isHotelGuest ? Number.POSITIVE_INFINITY : hasCreditLimit ? creditLimit + balance : 0
  return {
    id,
    code,
    name: fullName,
    fullName,
    displayName: displayNameOf(fullName, code, roomId, isHotelGuest),
    balance,
    creditLimit,
    loyaltyBalance: amount(row.LoyaltyBalance),
    creditLeft,
    roomId,
    isHotelGuest,
    isCashCustomer: id === '0',
    hasCredit: isYes(row.IsCredit) || isHotelGuest,
    hasCreditLimit,
    hasUnlimitedCredit: isHotelGuest,
    isTaxExempt: isYes(row.NoTax),
    mobileNo: firstText(row, ['MobileNo', 'mobileNo', 'Mobile']),
    emailAddress: firstText(row, ['EmailAddress', 'emailAddress', 'Email']),
    balanceStatus: balance > 0 ? 'positive' : balance < 0 ? 'negative' : 'zero',
    creditStatus: isHotelGuest ? 'unlimited' : creditLeft > 1000 ? 'good' : creditLeft > 0 ? 'low' : 'none',
  }
}

interface RowSet {
  fields?: unknown
  Fields?: unknown
  data?: unknown
  Data?: unknown
}

function rowSetOf(reply: unknown): RowSet | null {
  if (typeof reply !== 'object' || reply === null) return null
  const outer = reply as RowSet
  const inner = outer.data as RowSet | null | undefined
  if (typeof inner === 'object' && inner !== null && ('fields' in inner || 'Fields' in inner)) return inner
  return outer
}

export function parseCustomersResponse(reply: unknown): Customer[] {
  const set = rowSetOf(reply)
  const fields = set?.fields ?? set?.Fields
  const rows = set?.data ?? set?.Data
  if (!Array.isArray(fields) || !Array.isArray(rows)) {
    console.error('CustomerService: Invalid response format')
    return []
  }
  return rebuildRows(fields, rows)
    .map(customerFromRow)
    .filter((customer) => !customer.isCashCustomer)
}
