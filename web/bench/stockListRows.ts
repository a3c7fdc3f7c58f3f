import { StockList } from '../src/shared/stock/stockList.ts'

const Words = ['Milk', 'Bread', 'Rice', 'Sugar', 'Tea', 'Soap', 'Oil', 'Salt', 'Juice', 'Beans']

// A store stocks list of made-up products over three stores, shared by the
// filter bench and the list's page bench so both time the same rows.
export function benchStockList(size: number) {
  return StockList.parse({
    stores: [
      { storeId: 1, name: 'Back Store', outletId: 1 },
      { storeId: 2, name: 'Shop Floor', outletId: 1 },
      { storeId: 3, name: 'Airport Kiosk', outletId: 2 },
    ],
    items: Array.from({ length: size }, (_, index) => ({
      productId: index + 1,
      code: `P${String(index).padStart(5, '0')}`,
      description: `${Words[index % Words.length]} ${String(index % 97)} pack ${String(index)}`,
      category: index % 3 === 0 ? 'Groceries' : 'Bakery',
      manufacturer: index % 5 === 0 ? 'Harvest Mills' : 'Dornvale Foods',
      tags: index % 7 === 0 ? 'Large, Red' : '',
      total: index % 40,
      storeQuantities: { 1: index % 20, 2: index % 13, 3: index % 7 },
      totalReorderQty: index % 11,
      cost: (index % 400) * 20,
      price: (index % 400) * 25,
      validity: index % 90,
    })),
  })
}
