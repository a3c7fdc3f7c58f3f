import { envelope, problem, type FakeAnswer } from '../../test/fakeRoute.ts'

// The receipt calls of the fake business service, for the journeys and the msw tests.

export interface FakeReceipt {
  receiptNo: string
  customerName: string | null
  date: string
  printData: Record<string, unknown>
  // Who the goods go to, when the sale carried a waybill.
  deliveryInfo?: { name: string; address: string; phone: string; email: string }
}


export function fakeReceipts(): FakeReceipt[] {
  return [
    {
      receiptNo: 'R-1001',
      customerName: 'Bola Ade',
      date: '2026-03-04T10:15:00',
      deliveryInfo: { name: 'Bola Ade', address: '4 Dock Lane, Apapa', phone: '0803 111 2222', email: '' },
      printData: {
        receiptNo: 'R-1001',
        date: '2026-03-04T10:15:00',
        businessName: 'Solo Traders',
        businessAddress: '1 Market Road',
        businessPhone: '0800 000 0000',
        outletName: 'Main Street',
        deviceName: 'Front till',
        cashierName: 'Ada Obi',
        customerId: 7,
        customerName: 'Bola Ade',
        items: [
          { description: 'Rice 5kg', quantity: 2, price: 4000 },
          { description: 'Palm oil 1L', quantity: 1, price: 2500 },
        ],
        generatedFromSavedTransaction: true,
        documentVersion: 1,
        subtotal: 10500,
        discount: 0,
        tax: 0,
        grandTotal: 10500,
        cashPayment: 10500,
        verificationReference: 'R-1001',
        staffScoreBarcode: '100200300400',
        salesAgentName: 'Chidi',
        receiptSettings: { displayBarcodeOnReceipt: true, displayVerificationQrOnReceipt: true, thankYouMessage: 'Thank you for shopping with us!' },
      },
    },
    {
      receiptNo: 'R-1002',
      customerName: null,
      date: '2026-03-04T11:40:00',
      printData: {
        receiptNo: 'R-1002',
        date: '2026-03-04T11:40:00',
        businessName: 'Solo Traders',
        cashierName: 'Ada Obi',
        customerId: 0,
        items: [{ description: 'Sugar', quantity: 3, price: 900 }],
        cardPayment: 2700,
        journalId: 3002,
      },
    },
  ]
}

// The search reads its query text, so it takes the whole address.
export function fakeReceiptAnswer(receipts: readonly FakeReceipt[], method: string, url: URL): FakeAnswer | null {
  if (method !== 'GET') return null
  if (url.pathname === '/sales/receipts') {
    const query = (url.searchParams.get('q') ?? '').toLowerCase()
    const found = receipts.filter((receipt) => `${receipt.receiptNo} ${receipt.customerName ?? ''}`.toLowerCase().includes(query))
    return envelope(found.map(({ receiptNo, customerName, date }) => ({ receiptNo, customerName, date })))
  }
  const printData = /^\/sales\/receipts\/([^/]+)\/print-data$/.exec(url.pathname)
  if (printData) {
    const receipt = receipts.find((entry) => entry.receiptNo === decodeURIComponent(printData[1]))
    return receipt ? envelope(receipt.printData) : problem(404, 'Receipt not found')
  }
  const waybill = /^\/sales\/waybill\/([^/]+)$/.exec(url.pathname)
  if (waybill) {
    const receipt = receipts.find((entry) => entry.receiptNo === decodeURIComponent(waybill[1]))
    return receipt?.deliveryInfo ? envelope({ ...receipt.printData, deliveryInfo: receipt.deliveryInfo }) : problem(404, 'Waybill not found.')
  }
  return null
}
