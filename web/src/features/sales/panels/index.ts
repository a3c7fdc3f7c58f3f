// The point-of-sale panels the selling screens are built from.
//
// ProductGrid (batches of 100), QuantityControls, QuantityKeypad, PriceKeypad,
// DiscountKeypad, CategoryPicker, CartPanel (header badges, lines with their
// menus, the cart menu, "Checkout · <total>"; it opens the keypads itself),
// CustomerPicker (customers and their creation come in as functions the screen
// passes: loadCustomers, createCustomer), StoreSelectorModal (asks the approval
// of a store switch itself), PriceProfileSwitch (confirmation and approval
// itself; onApply gets the profile), PriceLevelDialog ("Use quantity" →
// cart.setProductQuantity), ComboBuilder, FloatingCartButton and
// CartDrawer. Money is written by the settings' currency formatter.
import './panels.css'

export { CartDrawer, FloatingCartButton } from './CartDrawer.tsx'
export { CartPanel, type CartPanelProps } from './CartPanel.tsx'
export { CategoryPicker, type CategoryChoice } from './CategoryPicker.tsx'
export { ComboBuilder } from './ComboBuilder.tsx'
export { CustomerPicker } from './CustomerPicker.tsx'
export type { CreateCustomer, CreateCustomerReply, NewCustomer } from './CustomerFormDialog.tsx'
export { DiscountKeypad } from './DiscountKeypad.tsx'
export { PriceKeypad } from './PriceKeypad.tsx'
export { levelAboveText, pricingSetText, recalledKind, stockText, WholesaleProfile } from './panelTexts.ts'
export { PriceLevelDialog, type StoreStock } from './PriceLevelDialog.tsx'
export { PriceProfileSwitch } from './PriceProfileSwitch.tsx'
export { usePriceProfiles } from './usePriceProfiles.ts'
export { ProductGrid, type ProductGridProps } from './ProductGrid.tsx'
export { QuantityControls } from './QuantityControls.tsx'
export { QuantityKeypad } from './QuantityKeypad.tsx'
export { StoreSelectorModal } from './StorePicker.tsx'
export { offeredStores, type OutletIdentity } from '../../../shared/stores/storeList.ts'
export { useMoney } from './useMoney.ts'
