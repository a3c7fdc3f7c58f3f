import { keyFamily } from '../../platform/query/keyFamily.ts'

// The printing area's resources, under one family so a change of printers reloads them all.
const printing = keyFamily('printing')
export const printingKeys = {
  all: printing.all,
  profiles: () => printing.list('profiles'),
  printers: () => printing.list('printers'),
  certifications: () => printing.list('certifications'),
  jobs: () => printing.list('jobs'),
  validation: () => printing.list('validation'),
  receipts: (query: string) => printing.list({ receipts: query }),
  receipt: (receiptNo: string) => printing.detail({ receipt: receiptNo }),
  waybill: (receiptNo: string) => printing.detail({ waybill: receiptNo }),
}
