// The cross-engine tests in WebKit.
import { crossEngineSuite } from './suite.mjs';

crossEngineSuite('webkit');
