import { keyFamily } from '../../platform/query/keyFamily.ts'

export const couponCountKeys = keyFamily('transactorCouponCounts')
export const profileExtraKeys = keyFamily('transactorProfileExtras')
export const transactorReportKeys = keyFamily('transactorReports')
export const extensionProfileKeys = keyFamily('transactorExtensionProfiles')
export const supplierProductKeys = keyFamily('supplierProducts')
export const customerOptionKeys = keyFamily('customerOptions')
export const transactionTypeKeys = keyFamily('transactionTypes')
