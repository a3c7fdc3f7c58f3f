import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'

const Num = z.coerce.number().catch(0)
const Text = z.string().nullish().transform((value) => value ?? '')
const Id = z.coerce.number().nullish().transform((value) => value ?? null)

const StaffSummary = z.looseObject({
  staffId: z.coerce.number(),
  staffName: Text,
  outletId: Id,
  outlet: Text,
  date: Text,
  status: Text,
  netInflow: Num,
  cashAmount: Num,
  cardAmount: Num,
  bankAmount: Num,
  chequeAmount: Num,
  webAmount: Num,
  creditAmount: Num,
  balance: Num,
  evacuated: Num,
  totalSales: Num,
  totalRefund: Num,
  totalDeposit: Num,
  totalCoupon: Num,
  totalTax: Num,
})
export type StaffSummary = z.output<typeof StaffSummary>

const Summary = z.looseObject({
  totalSales: Num,
  totalRefunds: Num,
  expectedCash: Num,
  evacuated: Num,
  totalShortage: Num,
  accuracy: z.coerce.number().nullish().transform((value) => value ?? 100),
  balance: Num,
  staff: z.array(StaffSummary).catch([]),
})
export type EvacuationSummary = z.output<typeof Summary>

const BreakdownItem = z.looseObject({
  accountId: z.coerce.number(),
  account: Text,
  typeId: Num,
  type: Text,
  outletId: Id,
  outlet: Text,
  staffId: Id,
  staffName: Text,
  enteredBy: Text,
  inflow: Num,
  outflow: Num,
  netMovement: Num,
})
export type BreakdownItem = z.output<typeof BreakdownItem>
const Breakdown = z.looseObject({ totalInflow: Num, totalOutflow: Num, netMovement: Num, items: z.array(BreakdownItem).catch([]) })
export type AccountBreakdown = z.output<typeof Breakdown>

const DetailItem = z.looseObject({
  evacuationId: z.coerce.number(),
  description: Text,
  enteredBy: Text,
  debit: z.coerce.number().nullish(),
  credit: z.coerce.number().nullish(),
  balance: Num,
})
const Details = z.looseObject({ expectedCash: Num, evacuated: Num, balance: Num, items: z.array(DetailItem).catch([]) })
export type EvacuationDetails = z.output<typeof Details>

export interface CashQuery {
  date: string
  outletId: number | null
  purchases: boolean
}

const query = ({ date, outletId, purchases }: CashQuery): string => {
  const params = new URLSearchParams({ date })
  if (outletId !== null) params.set('outletId', String(outletId))
  if (purchases) params.set('isPurchase', 'true')
  return params.toString()
}

export interface Evacuation {
  staffId: number
  date: string
  amount: number
  isPurchase: boolean
}

export interface CashToBank {
  amount: number
  cashAccountId: number
  bankAccountId: number
  date: string
  voucher: string
}

const getSummary = endpoint({ method: 'GET', path: (filters: CashQuery) => `/cash-control/evacuations/summary?${query(filters)}`, reply: Summary, label: 'Get Evacuation Summary' })
const getBreakdown = endpoint({ method: 'GET', path: (filters: CashQuery) => `/cash-control/accounts/breakdown?${query(filters)}`, reply: Breakdown, label: 'Get Account Breakdown' })
const getDetails = endpoint({
  method: 'GET',
  path: ({ staffId, date, purchases }: { staffId: number; date: string; purchases: boolean }) =>
    `/cash-control/evacuations/${encodeURIComponent(String(staffId))}/details?${new URLSearchParams({ date, isPurchase: String(purchases) }).toString()}`,
  reply: Details,
  label: 'Get Evacuation Details',
})
export const recordEvacuation = endpoint({ method: 'POST', safety: { readBack: 'Get Evacuation Details' }, path: '/cash-control/evacuations', reply: Acknowledged, label: 'Record Evacuation' })
export const moveCashToBank = endpoint({ method: 'POST', safety: { readBack: 'Get Account Breakdown' }, path: '/cash-control/cash-to-bank', reply: Acknowledged, label: 'Cash to Bank' })

// Cash collected from the tills and moved to the bank. The two writes go out
// as keyed writes, their key in the body's `idempotencyKey`.
export const CashControlService = {
  summary: (filters: CashQuery): Promise<EvacuationSummary> => getSummary({ params: filters }),
  breakdown: (filters: CashQuery): Promise<AccountBreakdown> => getBreakdown({ params: filters }),
  details: (staffId: number, date: string, purchases: boolean): Promise<EvacuationDetails> => getDetails({ params: { staffId, date, purchases } }),
  evacuate: (evacuation: Evacuation, signal?: AbortSignal): Promise<Acknowledged> => recordEvacuation({ body: evacuation, signal }),
  cashToBank: (transfer: CashToBank, signal?: AbortSignal): Promise<Acknowledged> => moveCashToBank({ body: { ...transfer, voucher: transfer.voucher.trim() }, signal }),
} as const
