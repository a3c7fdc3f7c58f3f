// The names of the host's own commands and the framework commands the page sends.
export const HostCommand = {
  getValue: 'quillmar_get_value',
  setValue: 'quillmar_set_value',
  removeValue: 'quillmar_remove_value',
  logEvent: 'quillmar_log_event',
  getLogInfo: 'quillmar_get_log_info',
  openLogsFolder: 'quillmar_open_logs_folder',
  exportDiagnostics: 'quillmar_export_diagnostics',
  consumeStartupReauthentication: 'quillmar_consume_startup_reauthentication',
  backupOfflineSale: 'quillmar_backup_offline_sale',
  readOfflineSales: 'quillmar_read_offline_sales',
  removeOfflineBackup: 'quillmar_remove_offline_backup',
  listPrinters: 'list_printers',
  validatePrinter: 'validate_printer',
  printSilent: 'print_silent',
  appVersion: 'plugin:app|version',
} as const
