import type { ReceiptData } from './receiptData.ts'

// A committed sale of two items paid in cash, for the receipt tests.
export function receiptFixture(changes: Partial<ReceiptData> = {}): ReceiptData {
  return {
    receiptNo: 'R-1001',
    timestamp: '2026-03-04T10:15:00',
    businessInfo: { name: 'Solo Traders', outletName: 'Main Street', address: '1 Market Road', phone: '0800 000', email: 'shop@solo.test' },
    deviceInfo: { name: 'Front till' },
    cashierInfo: { name: 'Ada' },
    customer: { id: 7, name: 'Bola Ade' },
    items: [
      { name: 'Rice 5kg', quantity: 2, price: 4000 },
      { name: 'Palm oil', quantity: 1, price: 2500 },
    ],
    payments: [{ type: 'cash', amount: 10500, cash: 11000 }],
    totals: { subtotal: 10500, discount: 0, tax: 0, grandTotal: 10500 },
    currency: { code: 'NGN', locale: 'en-NG' },
    receiptSettings: {},
    ...changes,
  }
}
