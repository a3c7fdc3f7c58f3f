import { openDatabase } from './databaseConnection.ts'
import { getItem, removeItem, saveCartDraft, setItem } from './keyValueArea.ts'
import { applyProductResponse } from './applyProductResponse.ts'
import {
  clearProducts,
  getCategories,
  getLastFetchTimestamp,
  getProductCount,
  getProducts,
  getProductsFiltered,
  saveCategories,
} from './catalogueStore.ts'
import {
  getCustomers,
  getPendingCouponsForCustomer,
  removePendingCoupons,
  saveCustomers,
  savePendingCoupons,
  updateCustomer,
  upsertPendingCoupons,
} from './customerStore.ts'

// The one owner of the page's IndexedDB database.
export const LocalDatabase = {
  init: openDatabase,
  setItem,
  getItem,
  removeItem,
  saveCartDraft,
  applyProductResponse,
  getProducts,
  getProductsFiltered,
  getProductCount,
  clearProducts,
  saveCategories,
  getCategories,
  getLastFetchTimestamp,
  saveCustomers,
  updateCustomer,
  getCustomers,
  savePendingCoupons,
  upsertPendingCoupons,
  removePendingCoupons,
  getPendingCouponsForCustomer,
} as const
