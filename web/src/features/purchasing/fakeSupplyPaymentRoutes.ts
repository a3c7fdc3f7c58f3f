import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import type { FakeSupply, PurchasingData } from './fakePurchasingData.ts'

// The fake's payments: on one purchase (what exceeds its balance stays as
// the supplier's credit), applied from an earlier payment, or in advance.

export const PayRoute = 'PATCH /supplies/:id/payment'
export const AdvanceRoute = 'POST /supplies/payments'

const balanceOf = (supply: FakeSupply) => Math.max(supply.Amount - supply.Cash, 0)

function apply(supply: FakeSupply, amount: number): number {
  const applied = Math.min(amount, balanceOf(supply))
  supply.Cash += applied
  supply.PaymentStatus = balanceOf(supply) === 0 ? 1 : 3
  return applied
}

const reply = (supply: FakeSupply, paymentId: number, applied: number, unapplied: number) =>
  envelope({ journalId: supply.JournalId, paymentId, paymentStatus: supply.PaymentStatus, amountPaid: supply.Cash, remainingBalance: balanceOf(supply), appliedToThisInvoice: applied, unappliedAmount: unapplied })

const supplyOf = (data: PurchasingData, id: string | undefined) => data.supplies.find((entry) => String(entry.JournalId) === id)

export const supplyPaymentRoutes: FakeRoute<PurchasingData>[] = [
  {
    method: 'PATCH',
    path: '/supplies/:id/payment',
    answer: (data, { params, body }) => {
      const supply = supplyOf(data, params.id)
      const amount = Number(body.amount)
      if (!supply) return problem(404, 'This purchase no longer exists.')
      if (!(amount > 0)) return problem(400, 'The payment amount must be greater than 0.')
      const paymentId = data.payments.length + 1
      const applied = apply(supply, amount)
      data.payments.push({ paymentId, supplierId: supply.TransactorId, supplyId: supply.JournalId, storeId: null, amount, applied, paymentMode: Number(body.paymentMode), uniqueReference: body.uniqueReference })
      return unlessDropped(data.dropReplies, PayRoute, reply(supply, paymentId, applied, amount - applied))
    },
  },
  {
    method: 'PATCH',
    path: '/supplies/:id/payment/allocate',
    answer: (data, { params, body }) => {
      const supply = supplyOf(data, params.id)
      const payment = data.payments.find((entry) => entry.paymentId === Number(body.paymentId))
      const amount = Number(body.amount)
      if (!supply || !payment) return problem(404, 'This payment or purchase no longer exists.')
      if (!(amount > 0) || amount > payment.amount - payment.applied) return problem(400, 'The amount is more than that payment has available.')
      const applied = apply(supply, amount)
      payment.applied += applied
      return reply(supply, payment.paymentId, applied, payment.amount - payment.applied)
    },
  },
  {
    method: 'GET',
    path: '/supplies/suppliers/:id/payments/available',
    answer: (data, { params }) =>
      envelope(
        data.payments
          .filter((entry) => String(entry.supplierId) === params.id && entry.amount > entry.applied)
          .map((entry) => ({ paymentId: entry.paymentId, date: '2026-12-01T10:00:00', paymentMode: entry.paymentMode, description: '', amount: entry.amount, appliedAmount: entry.applied, availableAmount: entry.amount - entry.applied })),
      ),
  },
  {
    method: 'POST',
    path: '/supplies/payments',
    answer: (data, { body }) => {
      const amount = Number(body.amount)
      if (!(amount > 0) || !(Number(body.storeId) > 0)) return problem(400, 'The payment needs an amount and a store.')
      const paymentId = data.payments.length + 1
      data.payments.push({ paymentId, supplierId: Number(body.supplierId), supplyId: null, storeId: Number(body.storeId), amount, applied: 0, paymentMode: Number(body.paymentMode), uniqueReference: body.uniqueReference })
      return unlessDropped(data.dropReplies, AdvanceRoute, envelope({ paymentId, amountPaid: amount, appliedToThisInvoice: 0, unappliedAmount: amount, remainingBalance: 0 }))
    },
  },
]
