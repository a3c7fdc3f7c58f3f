import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'

// The receipts the fake service vouches for, per business.
export interface VerificationData {
  verifiableReceipts: { businessId: string; reference: string; receiptNo: string; date: string; outletName: string }[]
}

export const verificationData = (): VerificationData => ({
  verifiableReceipts: [{ businessId: 'solo', reference: 'VR-7781', receiptNo: 'R-1001', date: '2026-03-01T10:15:00', outletName: 'Corner Shop' }],
})

export const verificationRoutes: FakeRoute<VerificationData>[] = [
  {
    method: 'GET',
    path: '/sales/receipts/verify/:reference',
    answer: (data, { params, header }) => {
      const found = data.verifiableReceipts.find((receipt) => receipt.reference === params.reference && receipt.businessId === header('BusinessId'))
      return found ? envelope({ receiptNo: found.receiptNo, date: found.date, outletName: found.outletName }) : problem(404, 'Receipt not found.')
    },
  },
]
