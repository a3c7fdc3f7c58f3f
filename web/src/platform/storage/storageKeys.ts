// Every name under which the page stores data on the device.

export const DatabaseName = 'QuillmarDB'
export const DatabaseVersion = 7

export const DeviceDataKey = {
  tenantId: 'tenantId',
  outletId: 'outletId',
  outletName: 'outletName',
  businessInfo: 'businessInfo',
  bankAccountsCache: 'bank_accounts_cache',
  productsMetadata: 'products_metadata',
  productsLastFetchTimestamp: 'products_last_fetch_timestamp',
  salesCurrentStore: 'salesCurrentStore',
  salesAutomaticDiscountRule: 'salesAutomaticDiscountRule',
  offlineSalesAcknowledged: 'offlineSalesAcknowledged',
} as const

export const CartKeys = [
  'sales_cart_items',
  'wholesale_cart_items',
  'presale_cart_items',
  'proforma_cart_items',
  'selltest_cart_items',
] as const

export const cartPricingKey = (cartKey: string): string => `${cartKey}_pricing`
export const cartRecalledKey = (cartKey: string): string => `${cartKey}_recalled`

export const NativeStorageKey = {
  deviceId: 'deviceId',
  deviceInfo: 'deviceInfo',
  // Journey builds only: the fake business service's address.
  journeyServiceAddress: 'journeyServiceAddress',
} as const

// Printer data is kept per version, tenant, outlet and device.
export const PrinterStorageStems = ['printer_profiles', 'printer_certifications', 'printer_validation', 'print_jobs'] as const
export function scopedPrinterKey(stem: string, version: string | number, tenant: string, outlet: string, device: string): string {
  return `${stem}__v${String(version)}__${tenant}__${outlet}__${device}`
}

export const LocalStorageKey = {
  accessToken: 'quillmar_access_token',
  user: 'quillmar_user',
  menu: 'quillmar_menu',
  menuVersion: 'quillmar_menu_version',
  clientTelemetry: 'quillmar_client_telemetry',
  businessId: 'quillmar_business_id',
  selectedOutletId: 'quillmar_selected_outlet_id',
  deviceId: 'quillmar_device_id',
  setupDiagnostics: 'quillmar_setup_diagnostics',
  dashboardOverviewCache: 'dashboard_overview_cache',
  themeMode: 'themeMode',
  settings: 'quillmar-settings',
  settingsTimestamp: 'quillmar-settings-timestamp',
  settingsSchemaVersion: 'quillmar-settings-schema-version',
  settingsBootstrap: 'quillmar-settings-bootstrap',
  settingsBootstrapTimestamp: 'quillmar-settings-bootstrap-timestamp',
  settingsBootstrapSchemaVersion: 'quillmar-settings-bootstrap-schema-version',
  appZoom: 'quillmar:appZoom',
  browserAppPromptDismissedUntil: 'quillmar.browserAppPrompt.dismissedUntil',
  notificationHistory: 'notification_history',
  notificationSoundEnabled: 'notification_sound_enabled',
  currentStore: 'quillmar-current-store',
  priceProfile: 'quillmar-price-profile',
  departmentIds: 'quillmar-department-ids',
  accountsLastFetch: 'quillmar.accounts.lastFetch',
  receiptFormat: 'receiptFormat',
  labelPrintType: 'prnt_type',
  productsVisibleColumns: 'products-visible-cols',
  stocksVisibleColumns: 'stocks-visible-cols',
  purchaseDraft: 'quillmar.purchase.draft',
  storeTransferDraft: 'quillmar.storetransfer.draft',
  outletTransferDraft: 'quillmar.outlettransfer.draft',
  // The API reference page's light or dark theme.
  docsTheme: 'docs-theme',
} as const

export const scopeCompanionKey = (dataKey: string): string => `${dataKey}-scope`
export const dashboardDetailKey = (activityType: string): string => `dashboard_detail_${activityType}`
export const pendingSalesKey = (businessId: string): string => `quillmar_pending_sales_${businessId}`
export const salesAgentsKey = (scope: string): string => `quillmar-sales-agents:${scope}`
export const paymentAccountKey = (business: string, outlet: string, paymentType: string): string =>
  `quillmar-payment-account:${business}:${outlet}:${paymentType}`
export const labelPrintSettingsKey = (labelKind: string): string => `prnt_settings_${labelKind}`

export const SessionStorageKey = {
  idempotencyAttemptPrefix: 'quillmar:idempotency-attempt:',
  // The body an attempt key was drawn for, beside the key.
  idempotencyAttemptBodyPrefix: 'quillmar:idempotency-attempt-body:',
  // What the page means to do once that body is confirmed, beside the body.
  idempotencyAttemptPlanPrefix: 'quillmar:idempotency-attempt-plan:',
  hotelReservationSubmissionPrefix: 'quillmar:hotel-reservation-submission:',
  // Journey builds only: the stand-in desktop host's storage files.
  journeyHostFiles: 'quillmar:journey-host-files',
} as const

export const idempotencyAttemptKey = (tenant: string, kind: string, key: string): string =>
  `${SessionStorageKey.idempotencyAttemptPrefix}${tenant}:${kind}:${key}`
export const hotelReservationSubmissionKey = (uniqueReference: string): string => `${SessionStorageKey.hotelReservationSubmissionPrefix}${uniqueReference}`
export const idempotencyAttemptBodyKey = (tenant: string, kind: string, key: string): string =>
  `${SessionStorageKey.idempotencyAttemptBodyPrefix}${tenant}:${kind}:${key}`
export const idempotencyAttemptPlanKey = (tenant: string, kind: string, key: string): string =>
  `${SessionStorageKey.idempotencyAttemptPlanPrefix}${tenant}:${kind}:${key}`

// Cleared before the first render after each program start, in this order.
export const StartupSessionKeys = [
  LocalStorageKey.accessToken,
  LocalStorageKey.user,
  LocalStorageKey.menu,
  LocalStorageKey.menuVersion,
] as const
