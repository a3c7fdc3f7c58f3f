import { Navigate, Route, Routes, useLocation } from 'react-router-dom'
import { PlaceholderPage } from '../../shared/menu/PlaceholderPage.tsx'
import { NewOrderScreen } from './orders/NewOrderScreen.tsx'
import { OrderDetailScreen } from './orders/OrderDetailScreen.tsx'
import { PurchaseOrdersCard } from './orders/PurchaseOrdersCard.tsx'
import './orders/orders.css'
import { SupplyDetailScreen } from './detail/SupplyDetailScreen.tsx'
import { PostingPath, PostingPaths } from './postingPaths.ts'
import { SupplyRefundScreen } from './refunds/SupplyRefundScreen.tsx'
import { StockPurchasesScreen } from './StockPurchasesScreen.tsx'
import type { ProductEditor } from './wizard/productEditor.ts'
import { PurchaseWizardScreen } from './wizard/PurchaseWizardScreen.tsx'
import './purchasing.css'

// The stock posting page. The list of purchases stays mounted, hidden, under
// its sub-routes, and reads its drafts again each time it is shown.
export function PostingRoute({ showCost, canPay, canCorrect, canChangePrice, productEditor }: { showCost: boolean; canPay: boolean; canCorrect: boolean; canChangePrice: boolean; productEditor: ProductEditor }) {
  const location = useLocation()
  const onList = location.pathname.replace(/\/+$/, '') === PostingPath
  return (
    <>
      <div hidden={!onList}>
        <StockPurchasesScreen visit={onList ? location.key : 'away'} canPay={canPay} canCorrect={canCorrect} showCost={showCost} />
        {onList && <PurchaseOrdersCard />}
      </div>
      <Routes>
        <Route index element={null} />
        <Route path="new" element={<PurchaseWizardScreen backTo={PostingPath} detailPath={PostingPaths.detail} canChangePrice={canChangePrice} productEditor={productEditor} />} />
        <Route path="refunds" element={<SupplyRefundScreen showCost={showCost} backTo={PostingPath} />} />
        <Route path="detail/:id" element={<SupplyDetailScreen showCost={showCost} canPay={canPay} canCorrect={canCorrect} backTo={PostingPath} />} />
        <Route path="orders" element={<Navigate to={PostingPath} replace />} />
        <Route path="orders/new" element={<NewOrderScreen backTo={PostingPath} />} />
        <Route path="orders/:orderId" element={<OrderDetailScreen backTo={PostingPath} />} />
        <Route path="*" element={<PlaceholderPage />} />
      </Routes>
    </>
  )
}
