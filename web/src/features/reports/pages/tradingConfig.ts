import { ReportsClient } from '../services/reportClients.ts'
import type { QueryParams } from '../services/queryString.ts'
import type { ReportPage, ReportRow } from '../services/reportPage.ts'
import type { ReportColumn } from './reportFormat.ts'
import { SalesChoices, TransactionChoices, type DetailGroup, type ServedChoiceList } from './tradingFilters.ts'

export interface TradingConfig {
  kind: 'transactions' | 'sales'
  title: string
  noun: string
  groupBy: { value: string; label: string }[]
  summary: (params: QueryParams, signal?: AbortSignal) => Promise<ReportPage>
  details: (params: QueryParams, signal?: AbortSignal) => Promise<ReportPage>
  cards: { key: string; label: string; money: boolean }[]
  groupColumns: ReportColumn[]
  detailColumns: ReportColumn[]
  csvName: string
  // A group of the details in the members of a summary row, so it exports with the summary's columns.
  asSummaryRow: (group: DetailGroup) => ReportRow
  aiPath: '/ai/chat' | '/ai/chat/transactions'
  emptyChat: string
  choiceLists: readonly ServedChoiceList[]
  pills: readonly { value: string; label: string }[]
  // The summed members of a detail group and the amount the visuals rank by.
  totalKeys: readonly string[]
  amountKey: string
}

export const TransactionsConfig: TradingConfig = {
  kind: 'transactions',
  title: 'Transactions Report',
  noun: 'transactions',
  groupBy: [
    { value: 'outlet', label: 'Outlet' },
    { value: 'device', label: 'Device' },
    { value: 'store', label: 'Store' },
    { value: 'transactor', label: 'Transactor' },
    { value: 'staff', label: 'Staff' },
    { value: 'type', label: 'Type' },
  ],
  summary: ReportsClient.transactionSummary,
  details: ReportsClient.transactionDetails,
  cards: [
    { key: 'count', label: 'Transactions', money: false },
    { key: 'amount', label: 'Amount', money: true },
    { key: 'cashAmount', label: 'Cash', money: true },
    { key: 'cardAmount', label: 'Card', money: true },
    { key: 'bankAmount', label: 'Bank', money: true },
    { key: 'creditAmount', label: 'Credit', money: true },
  ],
  groupColumns: [
    { key: 'group', header: 'Group' },
    { key: 'count', header: 'Transactions', kind: 'number' },
    { key: 'amount', header: 'Amount', kind: 'money' },
    { key: 'cashAmount', header: 'Cash', kind: 'money' },
    { key: 'cardAmount', header: 'Card', kind: 'money' },
    { key: 'bankAmount', header: 'Bank', kind: 'money' },
    { key: 'creditAmount', header: 'Credit', kind: 'money' },
  ],
  detailColumns: [
    { key: 'date', header: 'Date', kind: 'dateTime' },
    { key: 'receiptNo', header: 'Receipt' },
    { key: 'type', header: 'Type' },
    { key: 'transactor', header: 'Transactor' },
    { key: 'staff', header: 'Staff' },
    { key: 'outlet', header: 'Outlet' },
    { key: 'totalAmount', header: 'Amount', kind: 'money' },
    { key: 'cashAmount', header: 'Cash', kind: 'money' },
    { key: 'cardAmount', header: 'Card', kind: 'money' },
  ],
  csvName: 'transactions-summary',
  asSummaryRow: ({ label, count, totals }) => ({ group: label, count, amount: totals.totalAmount, cashAmount: totals.cashAmount, cardAmount: totals.cardAmount, bankAmount: totals.bankAmount, creditAmount: totals.creditAmount }),
  aiPath: '/ai/chat/transactions',
  emptyChat: 'Start a conversation to gain data insights.',
  choiceLists: TransactionChoices,
  pills: [
    { value: 'receiptNo', label: 'Receipt' },
    { value: 'type', label: 'Type' },
    { value: 'transactor', label: 'Transactor' },
    { value: 'staff', label: 'Staff' },
    { value: 'outlet', label: 'Outlet' },
    { value: 'pointOfSale', label: 'Device' },
    { value: 'store', label: 'Store' },
    { value: '__day', label: 'Date' },
    { value: '__hour', label: 'Date & Hour' },
  ],
  totalKeys: ['totalAmount', 'cashAmount', 'cardAmount', 'bankAmount', 'creditAmount'],
  amountKey: 'totalAmount',
}

export const SalesConfig: TradingConfig = {
  kind: 'sales',
  title: 'Sales Report',
  noun: 'sales',
  groupBy: [
    { value: 'store', label: 'Store' },
    { value: 'staff', label: 'Staff' },
  ],
  summary: ReportsClient.salesSummary,
  details: ReportsClient.salesDetails,
  cards: [
    { key: 'groups', label: 'Groups', money: false },
    { key: 'gross', label: 'Gross', money: true },
    { key: 'discount', label: 'Discount', money: true },
    { key: 'net', label: 'Net', money: true },
    { key: 'profit', label: 'Profit', money: true },
  ],
  groupColumns: [
    { key: 'group', header: 'Group' },
    { key: 'itemCount', header: 'Items', kind: 'number' },
    { key: 'quantity', header: 'Qty', kind: 'number' },
    { key: 'gross', header: 'Gross', kind: 'money' },
    { key: 'discount', header: 'Discount', kind: 'money' },
    { key: 'net', header: 'Net', kind: 'money' },
    { key: 'profit', header: 'Profit', kind: 'money' },
  ],
  detailColumns: [
    { key: 'date', header: 'Date', kind: 'dateTime' },
    { key: 'receiptNo', header: 'Receipt' },
    { key: 'productName', header: 'Product' },
    { key: 'staff', header: 'Staff' },
    { key: 'quantity', header: 'Qty', kind: 'number' },
    { key: 'gross', header: 'Gross', kind: 'money' },
    { key: 'discount', header: 'Discount', kind: 'money' },
    { key: 'net', header: 'Net', kind: 'money' },
    { key: 'cost', header: 'Cost', kind: 'money' },
    { key: 'profit', header: 'Profit', kind: 'money' },
  ],
  csvName: 'sales-summary',
  asSummaryRow: ({ label, count, totals }) => ({ group: label, itemCount: count, quantity: totals.quantity, gross: totals.gross, discount: totals.discount, net: totals.net, profit: totals.profit }),
  aiPath: '/ai/chat',
  emptyChat: 'Start a conversation to gain sales insights.',
  choiceLists: SalesChoices,
  pills: [
    { value: 'receiptNo', label: 'Receipt' },
    { value: 'transactor', label: 'Transactor' },
    { value: 'staff', label: 'Staff' },
    { value: 'outlet', label: 'Outlet' },
    { value: 'category', label: 'Category' },
    { value: 'department', label: 'Department' },
    { value: 'store', label: 'Store' },
    { value: '__day', label: 'Date' },
    { value: '__hour', label: 'Date & Hour' },
    { value: '__month', label: 'Month' },
    { value: '__week', label: 'Week' },
  ],
  totalKeys: ['quantity', 'gross', 'discount', 'net', 'cost', 'profit'],
  amountKey: 'net',
}
