// One key family per resource of the printing area.
export const printingKeys = {
  all: ['printing'] as const,
  profiles: () => [...printingKeys.all, 'profiles'] as const,
  printers: () => [...printingKeys.all, 'printers'] as const,
  certifications: () => [...printingKeys.all, 'certifications'] as const,
  jobs: () => [...printingKeys.all, 'jobs'] as const,
  validation: () => [...printingKeys.all, 'validation'] as const,
  receipts: (query: string) => [...printingKeys.all, 'receipts', query] as const,
  receipt: (receiptNo: string) => [...printingKeys.all, 'receipt', receiptNo] as const,
  waybill: (receiptNo: string) => [...printingKeys.all, 'waybill', receiptNo] as const,
}
